#include "controls/FlatCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/FlatStyle.h"

FlatCheckBox::FlatCheckBox(const QString& name, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, FlatStyle::TitleBlue);
    setPalette(colors);
}

void FlatCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    option.text = caption;
    const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    painter.setPen(FlatStyle::TitleBlue);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

bool FlatCheckBox::hitButton(const QPoint& position) const {
    return rect().contains(position);
}
