#pragma once

#include <QColor>
#include <QWidget>

// A plain panel: a rectangle of one colour that holds other controls, with an optional 1-pixel
// frame line along some of its edges.
class FlatPanel : public QWidget {
public:
    FlatPanel(const QString& name, const QColor& color, QWidget* parent);

    void setFrame(const QColor& color, Qt::Edges edges);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_frameColor;
    Qt::Edges m_frameEdges;
};
