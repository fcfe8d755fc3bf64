#pragma once

#include <QColor>
#include <QLabel>

class WindowPlatform;

// A label that acts as a link: its caption turns Kolor_2 while the mouse moves over it and Kolor_1
// when the mouse leaves, and pressing the left button on it opens Adres with the desktop's handler at
// once, on the press. The press, the moves and the leaving stop at the label: nothing beneath it (a
// window that drags by its background, say) sees them.
class TRiloLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Adres READ Adres WRITE setAdres)
    Q_PROPERTY(QColor Kolor_1 READ Kolor_1 WRITE setKolor_1)
    Q_PROPERTY(QColor Kolor_2 READ Kolor_2 WRITE setKolor_2)

public:
    // Starts with the maker's web site as its address and a blue caption.
    TRiloLabel(WindowPlatform& platform, const QString& name, QWidget* parent);

    QString Adres() const { return m_adres; }
    void setAdres(const QString& adres) { m_adres = adres; }
    // Setting a colour does not recolour the caption before the mouse next moves or leaves.
    QColor Kolor_1() const { return m_kolor1; }
    void setKolor_1(const QColor& color) { m_kolor1 = color; }
    QColor Kolor_2() const { return m_kolor2; }
    void setKolor_2(const QColor& color) { m_kolor2 = color; }

    QColor fontColor() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Repaints only when the colour changes.
    void setFontColor(const QColor& color);

    WindowPlatform& m_platform;
    QString m_adres;
    QColor m_kolor1;
    QColor m_kolor2;
};
