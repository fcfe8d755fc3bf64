#include "controls/FlatRadioButton.h"

#include "controls/FlatStyle.h"

FlatRadioButton::FlatRadioButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    setAutoExclusive(false);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, FlatStyle::White);
    colors.setColor(QPalette::Window, FlatStyle::White);
    setPalette(colors);
}

void FlatRadioButton::nextCheckState() {
    setChecked(true);
}
