#include "platform/ProgramPicture.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QResource>

// Q_INIT_RESOURCE declares the resource's function where it is called, which must be the global
// namespace.
static void initPackedPictures() {
    Q_INIT_RESOURCE(packed_pictures);
}

namespace {

// An unpacked picture: its width and height as two 32-bit numbers, then its rows of premultiplied
// ARGB pixels (resources/artwork/pack_pictures.cpp). A null image where the picture was not packed.
QImage packedImage(const QString& resource) {
    static const bool initialised = (initPackedPictures(), true);
    Q_UNUSED(initialised);
    const QResource packed(QStringLiteral(":/packed/") + QFileInfo(resource).completeBaseName() +
                           QStringLiteral(".pixels"));
    if (!packed.isValid() || packed.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    std::uint32_t size[2];
    if (packed.size() < qint64(sizeof size))
        return QImage();
    std::memcpy(size, packed.data(), sizeof size);
    const qint64 rowBytes = qint64(size[0]) * 4;
    if (size[0] == 0 || size[1] == 0 || packed.size() != qint64(sizeof size) + rowBytes * size[1])
        return QImage();
    const uchar* pixels = packed.data() + sizeof size;
    const QImage image(pixels, int(size[0]), int(size[1]), rowBytes, QImage::Format_ARGB32_Premultiplied);
    // The image reads the embedded pixels where they lie when they are aligned as it needs them.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? image : image.copy();
}

QString sharpDrawing(const QString& resource) {
    QString sharp = resource;
    sharp.insert(sharp.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    return sharp;
}

} // namespace

namespace ProgramPicture {

QSize size(const QString& resource) {
    const QImage packed = packedImage(resource);
    return packed.isNull() ? QImageReader(resource).size() : packed.size();
}

QPixmap pixmap(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap pixmap;
        // The reader marks a picture named name@2x.png as drawn at a device pixel ratio of 2.
        if (pixmap.load(sharpDrawing(resource)))
            return pixmap;
    }
    QImage packed = packedImage(resource);
    // Moved in, the pixmap keeps reading the embedded pixels rather than a copy of them.
    return packed.isNull() ? QPixmap(resource) : QPixmap::fromImage(std::move(packed));
}

QIcon icon(const QString& resource) {
    QIcon icon(pixmap(resource, 1.0));
    const QString sharp = sharpDrawing(resource);
    if (qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0 && QFile::exists(sharp))
        icon.addFile(sharp);
    return icon;
}

} // namespace ProgramPicture
