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

QString editStyleSheet(const QString& widgetClass, const QColor& textColor) {
    return QStringLiteral(
               "%1 { border: 1px solid %2; background: %3; color: %4; selection-background-color: %5; }")
        .arg(widgetClass, cssColor(SkyBlue), cssColor(White), cssColor(textColor), cssColor(TitleBlue));
}

} // namespace FlatStyle
