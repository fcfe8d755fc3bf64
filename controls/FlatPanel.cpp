#include "controls/FlatPanel.h"

#include <QPalette>

FlatPanel::FlatPanel(const QString& name, const QColor& color, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setAutoFillBackground(true);
}
