/*
 * Shows a panel in one colour through its palette's Window role and automatic background filling,
 * and paints the frame lines chosen by setFrame over that background, just inside the panel's
 * edges.
 */
#include "controls/FlatPanel.h"

#include <QPainter>
#include <QPalette>

#include "controls/AccessibleTree.h"

FlatPanel::FlatPanel(const QString& name, const QColor& color, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
    setAutoFillBackground(true);
    listOnlyVisibleControls(this);
}

void FlatPanel::setFrame(const QColor& color, Qt::Edges edges) {
    m_frameColor = color;
    m_frameEdges = edges;
    update();
}

void FlatPanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Before setFrame names an edge, the plain background is all there is to show.
    if (!m_frameEdges || width() == 0 || height() == 0)
        return;
    QPainter painter(this);
    // The last pixel column and row: in a panel 100 wide the right line fills x 99.
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (m_frameEdges & Qt::LeftEdge)
        painter.fillRect(0, 0, 1, height(), m_frameColor);
    if (m_frameEdges & Qt::RightEdge)
        painter.fillRect(right, 0, 1, height(), m_frameColor);
    if (m_frameEdges & Qt::TopEdge)
        painter.fillRect(0, 0, width(), 1, m_frameColor);
    if (m_frameEdges & Qt::BottomEdge)
        painter.fillRect(0, bottom, width(), 1, m_frameColor);
}
