/*
 * Gives the controls their shared font, palette colours and button drawing. The two apply
 * functions differ only in the roles' colours and both go through setColors.
 */
#include "controls/FlatStyle.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace FlatStyle {

QFont programFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels, so the text keeps its size whatever the screen's dots per inch.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Gives the form #rrggbb, #0066c1 for TitleBlue; an alpha value is dropped.
QString cssColor(const QColor& color) {
    return color.name(QColor::HexRgb);
}

void setColors(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colors) {
    QPalette palette = widget->palette();
    for (const auto& [role, color] : colors)
        palette.setColor(role, color);
    // Set once, after all the roles, so the widget handles a single palette change.
    widget->setPalette(palette);
}

void applyChoiceColors(QWidget* field) {
    setColors(field, {{QPalette::Base, White},
                      {QPalette::Text, TextBlue},
                      {QPalette::Highlight, FocusBlue},
                      {QPalette::HighlightedText, TextBlue}});
}

void applyEditColors(QWidget* edit, const QColor& textColor) {
    setColors(edit, {{QPalette::Base, White},
                     {QPalette::Text, textColor},
                     {QPalette::Highlight, TitleBlue},
                     {QPalette::HighlightedText, White}});
}

void paintFlatButton(QPainter& painter, const QRect& place, const QColor& face, const QColor& border,
                     const QColor& captionColor, const QString& caption) {
    painter.fillRect(place, face);
    painter.setPen(border);
    // An outline drawn with a one-pixel pen covers a pixel more than its rectangle each way: for a
    // place of 80 by 20 it is given 79 by 19.
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    painter.setPen(captionColor);
    painter.drawText(place, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

} // namespace FlatStyle
