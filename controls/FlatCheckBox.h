#pragma once

#include <QCheckBox>

// A check box in the flat style: blue caption on its parent's background. A caption too long for
// one line wraps inside the box's own width.
class FlatCheckBox : public QCheckBox {
public:
    FlatCheckBox(const QString& name, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};
