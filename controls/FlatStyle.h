#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <initializer_list>
#include <utility>

class QPainter;
class QRect;
class QWidget;

// The program's colours and its one typeface.
namespace FlatStyle {

inline const QColor FrameBlue{0x00, 0x4E, 0x98}; // window frame lines
inline const QColor TitleBlue{0x00, 0x66, 0xC1}; // title text, calendar title, borders
inline const QColor TextBlue{0x00, 0x78, 0xE6};  // captions and field texts
inline const QColor SkyBlue{0xA6, 0xCA, 0xF0};   // clSkyBlue
inline const QColor PaleBlue{0xD6, 0xE6, 0xF8};  // days of the neighbouring months, pressed buttons
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor GridBlue{0x7A, 0xAE, 0xE9};  // grid lines of the lesson plan
inline const QColor FocusBlue{0xC2, 0xDB, 0xF5}; // face of a focused button

// A free sans-serif face with Polish letters whose metrics fit the fixed pixel layout.
QFont programFont(int pixelSize = 11, bool bold = false);

QString cssColor(const QColor& color);

// Sets these colour roles of the widget's palette, in every state; the other roles stay as they were.
void setColors(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors);

// The program's blues on a drop-down list or a date field: a white face, blue text, and the item under
// the pointer on the focused buttons' face.
void applyChoiceColors(QWidget* field);

// The colours of every edit: white face, blue text, a dark-blue selection. The thin sky-blue border is
// the edit's own.
void applyEditColors(QWidget* edit, const QColor& textColor = TextBlue);

// A flat button's look, drawn by hand rather than through a style sheet so that a window of many
// buttons stays cheap to create: its face, a 1-pixel border and the caption centred.
void paintFlatButton(QPainter& painter, const QRect& place, const QColor& face, const QColor& border,
                     const QColor& captionColor, const QString& caption);

} // namespace FlatStyle
