#include "forms/main/HomeworkMarker.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "controls/FormControls.h"
#include "homework/HomeworkBook.h"

HomeworkMarker::HomeworkMarker(QWidget* datePanel, std::function<void()> openHomework)
    : QObject(datePanel), m_openHomework(std::move(openHomework)) {
    m_label = makeLabel(QStringLiteral("homeworkMarker"), QString(), datePanel, 150, 4, true);
    m_label->setGeometry(150, 4, 118, 28);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->setToolTip(QStringLiteral("Kliknij tu, aby zobaczyć zadania domowe"));
    m_label->installEventFilter(this);
    m_label->hide();
}

void HomeworkMarker::setBook(const HomeworkBook* book) {
    if (m_book != nullptr)
        disconnect(m_book, nullptr, this, nullptr);
    m_book = book;
    if (m_book != nullptr)
        connect(m_book, &HomeworkBook::changed, this, &HomeworkMarker::refresh);
    refresh();
}

void HomeworkMarker::showDay(QDate day) {
    m_day = day;
    refresh();
}

void HomeworkMarker::refresh() {
    int given = 0;
    int due = 0;
    if (m_book != nullptr && m_day.isValid()) {
        for (const HomeworkItem& item : m_book->givenOrDueOn(m_day)) {
            given += item.given == m_day ? 1 : 0;
            due += item.due == m_day && !item.done ? 1 : 0;
        }
    }
    QStringList lines;
    if (given > 0)
        lines << QStringLiteral("Zadane: %1").arg(given);
    if (due > 0)
        lines << QStringLiteral("Do oddania: %1").arg(due);
    m_label->setText(lines.join(QLatin1Char('\n')));
    m_label->setAccessibleName(QStringLiteral("Zadania domowe tego dnia: ") +
                               lines.join(QStringLiteral(", ")));
    m_label->setVisible(!lines.isEmpty());
}

bool HomeworkMarker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_label && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (m_openHomework)
            m_openHomework();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
