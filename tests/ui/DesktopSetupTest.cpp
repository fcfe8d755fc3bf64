#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QTimer>
#include <QTranslator>

#include "platform/DesktopSetup.h"
#include "platform/ProgramPicture.h"
#include "platform/QtPlatform.h"
#include "platform/QtTranslations.h"

TEST(DesktopSetup, EveryPictureIsAlsoDrawnAtTwiceItsSize) {
    const QDir images(QStringLiteral(":/images"));
    const QStringList names = images.entryList({QStringLiteral("*.png")});
    for (const QString& name : names) {
        if (name.endsWith(QLatin1String("@2x.png")))
            continue;
        QString sharpName = name;
        sharpName.insert(sharpName.size() - 4, QLatin1String("@2x"));
        const QImage plain(images.filePath(name));
        const QImage sharp(images.filePath(sharpName));
        ASSERT_FALSE(sharp.isNull()) << sharpName.toStdString();
        EXPECT_EQ(sharp.size(), plain.size() * 2) << sharpName.toStdString();
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << sharpName.toStdString();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("belka.png")));
}

TEST(DesktopSetup, EveryPictureShowsExactlyItsDrawing) {
    const QDir images(QStringLiteral(":/images"));
    for (const QString& name : images.entryList({QStringLiteral("*.png")})) {
        if (name.endsWith(QLatin1String("@2x.png")))
            continue;
        const QString resource = images.filePath(name);
        const QImage drawing = QImage(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(ProgramPicture::size(resource), drawing.size()) << name.toStdString();
        // shown from the pixels unpacked by the build, not decoded again
        const QString packed =
            QStringLiteral(":/packed/") + QFileInfo(name).completeBaseName() + QStringLiteral(".pixels");
        EXPECT_TRUE(QResource(packed).isValid()) << name.toStdString();
        const QImage shown = ProgramPicture::pixmap(resource, 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, drawing) << name.toStdString();
        const QImage glyph = ProgramPicture::icon(resource)
                                 .pixmap(drawing.size(), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(glyph, drawing) << name.toStdString();
    }
}

TEST(DesktopSetup, PicturesKeepTheirSizeOnScreenAtEveryPixelRatio) {
    const QString resource = QStringLiteral(":/images/belka.png");
    const QPixmap plain = ProgramPicture::pixmap(resource, 1.0);
    EXPECT_EQ(plain.size(), QSize(690, 25));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);

    const QPixmap sharp = ProgramPicture::pixmap(resource, 2.0);
    EXPECT_EQ(sharp.size(), QSize(1380, 50));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(690, 25));
}

TEST(DesktopSetup, ProgramIconIsDrawnAtEveryLauncherSize) {
    const QIcon icon = programIcon();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
        EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
        // drawn at that size, not scaled down from a larger one
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    }
}

TEST(DesktopSetup, ProgramIconComesAtTheFirstTurnOfTheEventLoop) {
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    QApplication::setWindowIcon(QIcon());
    setUpDesktop(app, QStringLiteral("vardel"));
    EXPECT_TRUE(QApplication::windowIcon().isNull()); // the first window is not held up by it
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("vardel"));
    for (QTranslator* translator : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The input box of the program (here the backup name's) is Qt's own dialog: under Qt's Polish
// translations its buttons speak Polish.
TEST(DesktopSetup, InputBoxButtonsArePolishUnderQtsTranslations) {
    ASSERT_TRUE(loadQtPolishTranslations(*QCoreApplication::instance()))
        << "Qt's Polish translations (qt6-translations-l10n) are missing";
    QStringList buttonTexts;
    QTimer::singleShot(0, [&buttonTexts] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttonTexts << button->text().remove(QLatin1Char('&'));
        dialog->reject();
    });
    QtPlatform platform;
    const auto answer =
        platform.inputBox(QStringLiteral("Kopia"), QStringLiteral("Nazwa kopii:"), QStringLiteral("kopia"));
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(buttonTexts.contains(QStringLiteral("Anuluj"))) << buttonTexts.join(u',').toStdString();
    EXPECT_FALSE(buttonTexts.contains(QStringLiteral("Cancel")));
}
