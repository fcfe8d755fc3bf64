#pragma once

#include <QWidget>

// A plain panel: a rectangle of one colour that holds other controls.
class FlatPanel : public QWidget {
public:
    FlatPanel(const QString& name, const QColor& color, QWidget* parent);
};
