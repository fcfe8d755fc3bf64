#include "controls/FlatPicture.h"

#include <QPainter>
#include <QStyle>

#include "platform/ProgramPicture.h"

FlatPicture::FlatPicture(const QString& name, const QString& resource, QWidget* parent)
    : QLabel(parent), m_resource(resource), m_pictureSize(ProgramPicture::size(resource)) {
    setObjectName(name);
}

void FlatPicture::showEvent(QShowEvent* event) {
    if (pixmap().isNull())
        setPixmap(ProgramPicture::pixmap(m_resource, devicePixelRatioF()));
    QLabel::showEvent(event);
}

void FlatPicture::paintEvent(QPaintEvent* event) {
    if (pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Placed as a label places it: by its alignment within the label's contents.
    const QRect place =
        QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                            pixmap().deviceIndependentSize().toSize(), contentsRect());
    QPainter painter(this);
    painter.drawPixmap(place, pixmap());
}

// The flat controls carry no meta-object of their own: told from other labels by their C++ type.
FlatPicture::SharpestWhile::SharpestWhile(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        auto* picture = dynamic_cast<FlatPicture*>(label);
        if (picture == nullptr || picture->pixmap().isNull())
            continue;
        m_shown.append({picture, picture->pixmap()});
        picture->setPixmap(ProgramPicture::pixmap(picture->m_resource, 2.0));
    }
}

FlatPicture::SharpestWhile::~SharpestWhile() {
    for (const auto& [picture, shown] : m_shown)
        picture->setPixmap(shown);
}
