#include "controls/FlatPicture.h"

#include <QImageReader>
#include <QPixmap>

FlatPicture::FlatPicture(const QString& name, const QString& resource, QWidget* parent)
    : QLabel(parent), m_resource(resource), m_pictureSize(QImageReader(resource).size()) {
    setObjectName(name);
}

void FlatPicture::showEvent(QShowEvent* event) {
    if (pixmap().isNull())
        setPixmap(QPixmap(m_resource));
    QLabel::showEvent(event);
}
