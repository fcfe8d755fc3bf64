#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "controls/FlatStyle.h"

class FlatPanel;
class Platform;
class QLabel;
class QWidget;

// Small builders for the controls every window places at fixed pixel positions.

// A transparent caption in the program's font.
QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, int x, int y,
                  bool bold = false, const QColor& color = FlatStyle::TextBlue);
// A picture from the program's resources at its own size, decoded when it is first shown.
QLabel* makePicture(const QString& name, const QString& resource, QWidget* parent, int x, int y);
FlatPanel* makePanel(const QString& name, const QColor& color, QWidget* parent, const QRect& place);
// Lets every flat edit and memo of the window tell a refused character through the platform's beep.
void beepRefusalsThrough(Platform& platform, QWidget* window);
