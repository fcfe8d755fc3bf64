#pragma once

#include <QCheckBox>
#include <QColor>

// A check box in the flat style: a white mark and a blue caption on its parent's background. The
// caption wraps at the box's width, lines starting level with the top of the mark, and a click
// anywhere on the box toggles it. A window may give the caption and the mark's border colours of
// its own.
class FlatCheckBox : public QCheckBox {
public:
    FlatCheckBox(const QString& name, const QString& caption, QWidget* parent);

    void setCaptionColor(const QColor& color);
    QColor captionColor() const;
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    QColor m_border; // invalid: the style's own border
};
