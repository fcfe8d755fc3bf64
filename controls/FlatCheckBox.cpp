#include "controls/FlatCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/FlatStyle.h"

FlatCheckBox::FlatCheckBox(const QString& name, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, FlatStyle::White);
    colors.setColor(QPalette::WindowText, FlatStyle::TitleBlue);
    setPalette(colors);
}

void FlatCheckBox::setCaptionColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

QColor FlatCheckBox::captionColor() const {
    return palette().color(QPalette::WindowText);
}

void FlatCheckBox::setBorderColor(const QColor& color) {
    m_border = color;
    update();
}

void FlatCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    const QRect mark = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect = QRect(0, 0, mark.right() + 1, mark.height());
    painter.drawControl(QStyle::CE_CheckBox, option);
    if (m_border.isValid()) {
        // Over the style's own border, where the mark was drawn: level with the caption's first line.
        const QRect drawn = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        painter.setPen(m_border);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawn.adjusted(0, 0, -1, -1));
    }
    const QRect textArea = rect().adjusted(mark.right() + 5, 0, 0, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

bool FlatCheckBox::hitButton(const QPoint& position) const {
    return rect().contains(position);
}
