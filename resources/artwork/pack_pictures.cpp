// Build step: unpacks the window pictures drawn at their ordinary size (resources/images/*.png) and
// the program's icon (resources/icons/*.png) into rows of pixels, ready to be shown without decoding,
// and writes the resource list that embeds them.
//   pack_pictures OUTPUT_FOLDER PICTURE.png...
// Each NAME.png becomes OUTPUT_FOLDER/NAME.pixels: its width and height as 32-bit numbers, then its
// rows of premultiplied 32-bit ARGB pixels, all in this machine's byte order (the program is built
// where it runs). OUTPUT_FOLDER/packed_pictures.qrc lists them under the prefix /packed.

#include <cstdint>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pack_pictures OUTPUT_FOLDER PICTURE.png...\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "pack_pictures: cannot make %s\n", argv[1]);
        return 1;
    }
    QByteArray list = "<RCC>\n    <qresource prefix=\"/packed\">\n";
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        const QImage picture = QImage(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) {
            std::fprintf(stderr, "pack_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        const QString name = QFileInfo(source).completeBaseName() + QStringLiteral(".pixels");
        QFile packed(output.filePath(name));
        if (!packed.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "pack_pictures: cannot write %s\n", qPrintable(packed.fileName()));
            return 1;
        }
        const std::uint32_t size[2] = {std::uint32_t(picture.width()), std::uint32_t(picture.height())};
        packed.write(reinterpret_cast<const char*>(size), sizeof size);
        for (int y = 0; y < picture.height(); ++y)
            packed.write(reinterpret_cast<const char*>(picture.constScanLine(y)),
                         qint64(picture.width()) * 4);
        if (!packed.flush()) {
            std::fprintf(stderr, "pack_pictures: cannot write %s\n", qPrintable(packed.fileName()));
            return 1;
        }
        list += "        <file>" + name.toUtf8() + "</file>\n";
    }
    list += "    </qresource>\n</RCC>\n";
    QFile qrc(output.filePath(QStringLiteral("packed_pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(list) != list.size()) {
        std::fprintf(stderr, "pack_pictures: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
