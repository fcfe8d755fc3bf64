#include "controls/FlatStyle.h"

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

} // namespace FlatStyle
