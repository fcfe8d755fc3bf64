// The reference for the modes without a window: the barest Qt program that reads the diary beside it
// (dane.ekd, whole, into memory) and ends. Vardel's command-line modes read the same file and do
// their work besides.

#include <QCoreApplication>
#include <QFile>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QFile diary(QCoreApplication::applicationDirPath() + QStringLiteral("/dane.ekd"));
    if (!diary.open(QIODevice::ReadOnly))
        return 1;
    return diary.readAll().isEmpty() ? 1 : 0;
}
