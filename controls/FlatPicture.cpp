#include "controls/FlatPicture.h"

#include <QImageReader>
#include <QPixmap>

FlatPicture::FlatPicture(const QString& name, const QString& resource, QWidget* parent)
    : QLabel(parent), m_resource(resource), m_pictureSize(QImageReader(resource).size()) {
    setObjectName(name);
}

void FlatPicture::showEvent(QShowEvent* event) {
    if (pixmap().isNull())
        setPixmap(load(m_resource, devicePixelRatioF()));
    QLabel::showEvent(event);
}

QPixmap FlatPicture::load(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QString sharp = resource;
        sharp.insert(sharp.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        QPixmap pixmap;
        // The reader marks a picture named name@2x.png as drawn at a device pixel ratio of 2.
        if (pixmap.load(sharp))
            return pixmap;
    }
    return QPixmap(resource);
}
