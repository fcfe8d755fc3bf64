#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "controls/TitleLine.h"
#include "forms/main/Unit1.h"
#include "ui/MainWindowHarness.h"

namespace {

QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The title line draws every stage of every typed title exactly as a plain label would.
TEST(TitleLine, EveryTypedLetterLooksAsInAPlainLabel) {
    MainWindowHarness h;
    TForm1& form = h.start();
    form.show();
    QLabel twin(&form);
    twin.setGeometry(form.Napis->geometry());
    twin.setFont(form.Napis->font());
    twin.setPalette(form.Napis->palette());
    twin.show();
    for (const QString& title : form.TitleTexts) {
        form.Napis->setComingText(title);
        for (qsizetype letters = 1; letters <= title.size(); ++letters) {
            SCOPED_TRACE(title.left(letters).toStdString());
            form.Napis->setText(title.left(letters));
            twin.setText(title.left(letters));
            EXPECT_EQ(picture(form.Napis), picture(&twin));
        }
    }
    form.Napis->setText(QStringLiteral("inny tekst")); // not the coming text: drawn as a label
    twin.setText(QStringLiteral("inny tekst"));
    EXPECT_EQ(picture(form.Napis), picture(&twin));
}
