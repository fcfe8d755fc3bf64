#include "controls/FlatStyle.h"

#include <QPainter>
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

void paintFlatButton(QPainter& painter, const QRect& place, const QColor& face, const QColor& border,
                     const QColor& captionColor, const QString& caption) {
    painter.fillRect(place, face);
    painter.setPen(border);
    painter.drawRect(place.adjusted(0, 0, -1, -1));
    painter.setPen(captionColor);
    painter.drawText(place, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

} // namespace FlatStyle
