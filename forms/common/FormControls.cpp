/*
 * Creates each control under the given parent and returns it named and placed. Labels and pictures
 * take only a corner and find their own size, while panels take a whole rectangle.
 */
#include "forms/common/FormControls.h"

#include <QLabel>

#include "controls/FlatPanel.h"
#include "controls/FlatPicture.h"

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, int x, int y, bool bold,
                  const QColor& color) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(FlatStyle::programFont(11, bold));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    label->move(x, y);
    // Measured after the font is set, so that a bold caption gets its full width. With an empty
    // caption there is nothing to measure, so callers that fill the label later must resize it.
    label->adjustSize();
    return label;
}

QLabel* makePicture(const QString& name, const QString& resource, QWidget* parent, int x, int y) {
    auto* picture = new FlatPicture(name, resource, parent);
    picture->setGeometry(QRect(QPoint(x, y), picture->pictureSize()));
    return picture;
}

FlatPanel* makePanel(const QString& name, const QColor& color, QWidget* parent, const QRect& place) {
    auto* panel = new FlatPanel(name, color, parent);
    panel->setGeometry(place);
    return panel;
}
