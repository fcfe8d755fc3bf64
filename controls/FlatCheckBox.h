#pragma once

#include <QCheckBox>

// A check box in the flat style: a white mark and a blue caption on its parent's background. The
// caption wraps at the box's width, lines starting level with the top of the mark, and a click
// anywhere on the box toggles it.
class FlatCheckBox : public QCheckBox {
public:
    FlatCheckBox(const QString& name, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};
