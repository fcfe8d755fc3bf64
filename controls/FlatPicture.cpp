#include "controls/FlatPicture.h"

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
