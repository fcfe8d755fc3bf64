// The reference for start-up time and memory: the barest Qt Widgets window with one edit and one
// button, started and shown the way Vardel is.
//
// With --typing it is also the reference for idle CPU: the same window with the least Qt needs to
// show what Vardel shows while it sits open, a plain label typing the program's five title texts a
// letter every 100 ms (each repainted at once and left whole for 2 s) and a clock label set every
// 800 ms.

#include <cstring>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include "controls/MakerInfo.h"

namespace {

void startTyping(QWidget& window) {
    auto* title = new QLabel(&window);
    auto* clock = new QLabel(&window);
    title->setFixedSize(281, 16); // Vardel's sizes, so that no text asks for a new layout
    clock->setFixedSize(60, 16);
    window.layout()->addWidget(title);
    window.layout()->addWidget(clock);
    const QStringList texts{QStringLiteral("Vardel"), QStringLiteral("wersja 3.0"), AuthorCredit,
                            QStringLiteral("e-mail: ") + AdresEmail, AdresStrony};
    auto* typing = new QTimer(&window);
    QObject::connect(typing, &QTimer::timeout, title, [=, index = qsizetype(0)]() mutable {
        const QString& text = texts[index];
        if (title->text() == text) {
            title->clear();
            index = (index + 1) % texts.size();
            typing->setInterval(100);
            return;
        }
        title->setText(text.left(title->text().size() + 1));
        title->repaint();
        typing->setInterval(title->text() == text ? 2000 : 100);
    });
    typing->start(100);
    auto* ticking = new QTimer(&window);
    QObject::connect(ticking, &QTimer::timeout, clock,
                     [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); });
    ticking->start(800);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &window));
    if (argc > 1 && std::strcmp(argv[1], "--typing") == 0)
        startTyping(window);
    window.show();
    return QApplication::exec();
}
