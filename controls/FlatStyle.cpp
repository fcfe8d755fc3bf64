#include "controls/FlatStyle.h"

#include <QPalette>
#include <QWidget>

namespace FlatStyle {

QFont programFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString cssColor(const QColor& color) {
    return color.name(QColor::HexRgb);
}

void applyEditColors(QWidget* edit, const QColor& textColor) {
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, White);
    colors.setColor(QPalette::Text, textColor);
    colors.setColor(QPalette::Highlight, TitleBlue);
    colors.setColor(QPalette::HighlightedText, White);
    edit->setPalette(colors);
}

} // namespace FlatStyle
