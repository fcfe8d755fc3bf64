#include "forms/main/NotesPad.h"

#include <QMenu>

#include "controls/FlatMemo.h"
#include "controls/FlatSpeedButton.h"
#include "diary/NotesFile.h"
#include "forms/main/LineScrollButton.h"
#include "platform/DataFiles.h"
#include "platform/WindowPlatform.h"

namespace {

const QString NotesFileMissingMessage =
    QStringLiteral("Plik notatki.ekd jest ukryty lub \r\nnie został utworzony ! ");

} // namespace

NotesPad::NotesPad(WindowPlatform& platform, QWidget* panel, QWidget* window)
    : QObject(window), m_platform(platform) {
    m_editor = new FlatMemo(QStringLiteral("editor"), panel);
    m_editor->setAccessibleName(QStringLiteral("Notatki"));
    m_editor->setGeometry(5, 166, 201, 224);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setToolTip(QStringLiteral("Tutaj możesz wpiywać różne notatki"));

    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("menu"));
    const struct {
        const char* name;
        QString caption;
        void (NotesPad::*handler)();
    } items[] = {
        {"Wytnij1", QStringLiteral("Wytnij"), &NotesPad::Wytnij1Click},
        {"Kopiuj1", QStringLiteral("Kopiuj"), &NotesPad::Kopiuj1Click},
        {"Wklej1", QStringLiteral("Wklej"), &NotesPad::Wklej1Click},
        {nullptr, QString(), nullptr},
        {"Zaznacz1", QStringLiteral("Zaznacz wszystko"), &NotesPad::Zaznacz1Click},
    };
    for (const auto& item : items) {
        if (item.name == nullptr) {
            m_menu->addSeparator();
            continue;
        }
        QAction* action = m_menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_editor->viewport()->mapToGlobal(at)); });

    m_scrollUp = makeLineScrollButton(
        QStringLiteral("SpeedButton4"), QStringLiteral("Przewiń notatki w górę"),
        QStringLiteral(":/images/scroll_up_narrow.png"), panel, {206, 166, 15, 22}, m_editor, true);
    m_scrollDown = makeLineScrollButton(
        QStringLiteral("SpeedButton5"), QStringLiteral("Przewiń notatki w dół"),
        QStringLiteral(":/images/scroll_down_narrow.png"), panel, {206, 368, 15, 22}, m_editor, false);
}

QString NotesPad::filePath() const {
    return DataFiles::notesPath(m_platform.programFolder());
}

void NotesPad::load() {
    QString text;
    if (!readNotesFile(filePath(), text)) {
        m_platform.showMessage(NotesFileMissingMessage);
        m_editor->clear();
        return;
    }
    m_editor->setWindowsText(text);
}

void NotesPad::store() {
    writeNotesFile(filePath(), m_editor->windowsText());
}

void NotesPad::Wytnij1Click() {
    m_editor->cut();
}

void NotesPad::Kopiuj1Click() {
    m_editor->copy();
}

void NotesPad::Wklej1Click() {
    m_editor->paste();
}

void NotesPad::Zaznacz1Click() {
    m_editor->selectAll();
}
