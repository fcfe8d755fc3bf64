// The notes pad: a free text under the calendar that belongs to no day, kept in Notatki.ekd beside
// the program, with its clipboard menu and its two scroll buttons.

#include <QMenu>

#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "diary/NotesFile.h"
#include "forms/main/Unit1.h"
#include "platform/DataFiles.h"
#include "platform/Platform.h"

namespace {

const QString NotesFileMissingMessage =
    QStringLiteral("Plik notatki.ekd jest ukryty lub \r\nnie został utworzony ! ");

} // namespace

void TForm1::buildNotesPad() {
    editor = new FlatMemo(QStringLiteral("editor"), Panel);
    editor->setAccessibleName(QStringLiteral("Notatki"));
    editor->setGeometry(5, 166, 201, 224);
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setToolTip(QStringLiteral("Tutaj możesz wpiywać różne notatki"));

    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu"));
    const struct {
        const char* name;
        QString caption;
        void (TForm1::*handler)();
    } items[] = {
        {"Wytnij1", QStringLiteral("Wytnij"), &TForm1::Wytnij1Click},
        {"Kopiuj1", QStringLiteral("Kopiuj"), &TForm1::Kopiuj1Click},
        {"Wklej1", QStringLiteral("Wklej"), &TForm1::Wklej1Click},
        {nullptr, QString(), nullptr},
        {"Zaznacz1", QStringLiteral("Zaznacz wszystko"), &TForm1::Zaznacz1Click},
    };
    for (const auto& item : items) {
        if (item.name == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.handler);
    }
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu->popup(editor->viewport()->mapToGlobal(at)); });

    SpeedButton4 = makeScrollButton(QStringLiteral("SpeedButton4"), QStringLiteral("Przewiń notatki w górę"),
                                    QStringLiteral(":/images/scroll_up_narrow.png"), Panel,
                                    {206, 166, 15, 22}, &TForm1::SpeedButton4MouseDown);
    SpeedButton5 = makeScrollButton(QStringLiteral("SpeedButton5"), QStringLiteral("Przewiń notatki w dół"),
                                    QStringLiteral(":/images/scroll_down_narrow.png"), Panel,
                                    {206, 368, 15, 22}, &TForm1::SpeedButton5MouseDown);
}

QString TForm1::notesFilePath() const {
    return DataFiles::notesPath(m_platform.programFolder());
}

// A file that cannot be read, for whatever reason, is reported and leaves the pad empty.
void TForm1::loadNotes() {
    QString text;
    if (!readNotesFile(notesFilePath(), text)) {
        m_platform.showMessage(NotesFileMissingMessage);
        editor->clear();
        return;
    }
    editor->setWindowsText(text);
}

void TForm1::storeNotes() {
    writeNotesFile(notesFilePath(), editor->windowsText());
}

void TForm1::Wytnij1Click() {
    editor->cut();
}

void TForm1::Kopiuj1Click() {
    editor->copy();
}

void TForm1::Wklej1Click() {
    editor->paste();
}

void TForm1::Zaznacz1Click() {
    editor->selectAll();
}

void TForm1::SpeedButton4MouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        scrollOneLine(editor, true);
}

void TForm1::SpeedButton5MouseDown(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        scrollOneLine(editor, false);
}
