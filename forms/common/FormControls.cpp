#include "forms/common/FormControls.h"

#include <QLabel>
#include <QPixmap>

#include "controls/FlatPanel.h"

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, int x, int y, bool bold,
                  const QColor& color) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(FlatStyle::programFont(11, bold));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* makePicture(const QString& name, const QString& resource, QWidget* parent, int x, int y) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    const QPixmap pixmap(resource);
    picture->setPixmap(pixmap);
    picture->setGeometry(x, y, pixmap.width(), pixmap.height());
    return picture;
}

FlatPanel* makePanel(const QString& name, const QColor& color, QWidget* parent, const QRect& place) {
    auto* panel = new FlatPanel(name, color, parent);
    panel->setGeometry(place);
    return panel;
}
