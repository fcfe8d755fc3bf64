#include "controls/RiloLabel.h"

#include <QMouseEvent>

#include "controls/MakerInfo.h"
#include "platform/WindowPlatform.h"

TRiloLabel::TRiloLabel(WindowPlatform& platform, const QString& name, QWidget* parent)
    : QLabel(parent), m_platform(platform), m_adres(AdresStrony), m_kolor1(Qt::blue), m_kolor2(Qt::red) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true); // moves without a button pressed recolour the caption
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, QColor(Qt::blue));
    setPalette(colors);
}

QColor TRiloLabel::fontColor() const {
    return palette().color(QPalette::WindowText);
}

void TRiloLabel::setFontColor(const QColor& color) {
    if (fontColor() == color)
        return;
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

// The address opens on the press; the release that follows does nothing more.
void TRiloLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && !m_adres.isEmpty())
        m_platform.shellOpen(m_adres);
}

void TRiloLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TRiloLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    setFontColor(m_kolor2);
}

void TRiloLabel::leaveEvent(QEvent* event) {
    event->accept();
    setFontColor(m_kolor1);
}
