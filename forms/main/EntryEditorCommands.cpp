// Small commands on the entry's fields: a mark from a popup list, clearing groups of fields, and
// the buttons that scroll the note field "Inne" by a line.

#include <initializer_list>
#include <tuple>

#include <QMenu>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "forms/main/EntryEditor.h"
#include "forms/main/LineScrollButton.h"

namespace {

using Command = void (EntryEditor::*)();

QMenu* makeMenu(const QString& name, QWidget* window, EntryEditor* editor,
                std::initializer_list<std::tuple<const char*, QString, Command>> items) {
    auto* menu = new QMenu(window);
    menu->setObjectName(name);
    for (const auto& [itemName, caption, command] : items) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(itemName));
        QObject::connect(action, &QAction::triggered, editor, command);
    }
    return menu;
}

} // namespace

void EntryEditor::buildCommands(QWidget* window, QWidget* fieldsPanel) {
    m_markMenu = makeMenu(QStringLiteral("Lista_ocen"), window, this,
                          {{"N11", QStringLiteral("1"), &EntryEditor::N11Click},
                           {"N21", QStringLiteral("2"), &EntryEditor::N21Click},
                           {"N31", QStringLiteral("3"), &EntryEditor::N31Click},
                           {"N41", QStringLiteral("4"), &EntryEditor::N41Click},
                           {"N51", QStringLiteral("5"), &EntryEditor::N51Click},
                           {"N61", QStringLiteral("6"), &EntryEditor::N61Click}});
    for (FlatEdit* mark : m_marks) {
        mark->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(mark, &QWidget::customContextMenuRequested, this,
                [this, mark](const QPoint& at) { m_markMenu->popup(mark->mapToGlobal(at)); });
    }

    m_clearingMenu = makeMenu(QStringLiteral("PopupMenu1"), window, this,
                              {{"ylkooceny1", QStringLiteral("Tylko oceny"), &EntryEditor::ylkooceny1Click},
                               {"Sprawdzianyikartkwki1", QStringLiteral("Sprawdziany i kartkówki"),
                                &EntryEditor::Sprawdzianyikartkwki1Click},
                               {"Inne1", QStringLiteral("Inne"), &EntryEditor::Inne1Click},
                               {"Wszystko1", QStringLiteral("Wszystko"), &EntryEditor::Wszystko1Click}});

    makeLineScrollButton(QStringLiteral("SpeedButton6"), QStringLiteral("Przewiń pole Inne w górę"),
                         QStringLiteral(":/images/scroll_up.png"), fieldsPanel, {290, 20, 23, 22}, m_note,
                         true);
    makeLineScrollButton(QStringLiteral("SpeedButton7"), QStringLiteral("Przewiń pole Inne w dół"),
                         QStringLiteral(":/images/scroll_down.png"), fieldsPanel, {290, 88, 23, 22}, m_note,
                         false);
}

// The mark goes into the mark field that holds the window's focus, replacing what it held; the field
// under the mouse plays no part. With the focus anywhere else nothing changes.
void EntryEditor::putMark(const QString& digit) {
    for (FlatEdit* mark : m_marks) {
        if (mark == m_window->focusWidget()) {
            mark->setText(digit);
            return;
        }
    }
}

void EntryEditor::N11Click() {
    putMark(QStringLiteral("1"));
}

void EntryEditor::N21Click() {
    putMark(QStringLiteral("2"));
}

void EntryEditor::N31Click() {
    putMark(QStringLiteral("3"));
}

void EntryEditor::N41Click() {
    putMark(QStringLiteral("4"));
}

void EntryEditor::N51Click() {
    putMark(QStringLiteral("5"));
}

void EntryEditor::N61Click() {
    putMark(QStringLiteral("6"));
}

void EntryEditor::ylkooceny1Click() {
    for (FlatEdit* mark : m_marks)
        mark->clear();
}

void EntryEditor::Sprawdzianyikartkwki1Click() {
    m_test->clear();
    for (FlatEdit* quiz : m_quizzes)
        quiz->clear();
}

void EntryEditor::Inne1Click() {
    m_note->clear();
}

void EntryEditor::Wszystko1Click() {
    clearFields();
}
