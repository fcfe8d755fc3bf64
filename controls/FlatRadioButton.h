#pragma once

#include <QColor>
#include <QRadioButton>

// A radio button in the flat style, on a white face. A click checks it and never
// clears it; which buttons belong together is the window's business, so it is not exclusive by itself.
// The window may give its circle a border colour of its own: the circle is then drawn flat, white
// with a one-pixel ring in that colour and a dot of the caption's colour when checked.
class FlatRadioButton : public QRadioButton {
public:
    FlatRadioButton(const QString& name, const QString& caption, QWidget* parent);

    void setBorderColor(const QColor& color);
    QColor borderColor() const { return m_border; }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_border; // invalid: the style's own circle
};
