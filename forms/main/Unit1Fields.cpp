// Small commands on the entry's fields: a mark from a popup list, clearing groups of fields, and
// the buttons that scroll the note field "Inne" by a line.

#include <functional>

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "forms/main/LineScrollButton.h"
#include "forms/main/Unit1.h"

namespace {

template <typename Handler>
void addItem(TForm1* form, QMenu* menu, const char* name, const QString& caption, Handler handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, form, handler);
}

} // namespace

void TForm1::buildFieldCommands() {
    Lista_ocen = new QMenu(this);
    Lista_ocen->setObjectName(QStringLiteral("Lista_ocen"));
    addItem(this, Lista_ocen, "N11", QStringLiteral("1"), &TForm1::N11Click);
    addItem(this, Lista_ocen, "N21", QStringLiteral("2"), &TForm1::N21Click);
    addItem(this, Lista_ocen, "N31", QStringLiteral("3"), &TForm1::N31Click);
    addItem(this, Lista_ocen, "N41", QStringLiteral("4"), &TForm1::N41Click);
    addItem(this, Lista_ocen, "N51", QStringLiteral("5"), &TForm1::N51Click);
    addItem(this, Lista_ocen, "N61", QStringLiteral("6"), &TForm1::N61Click);
    for (FlatEdit* mark : MarkEdits) {
        mark->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(mark, &QWidget::customContextMenuRequested, this,
                [this, mark](const QPoint& at) { Lista_ocen->popup(mark->mapToGlobal(at)); });
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    addItem(this, PopupMenu1, "ylkooceny1", QStringLiteral("Tylko oceny"), &TForm1::ylkooceny1Click);
    addItem(this, PopupMenu1, "Sprawdzianyikartkwki1", QStringLiteral("Sprawdziany i kartkówki"),
            &TForm1::Sprawdzianyikartkwki1Click);
    addItem(this, PopupMenu1, "Inne1", QStringLiteral("Inne"), &TForm1::Inne1Click);
    addItem(this, PopupMenu1, "Wszystko1", QStringLiteral("Wszystko"), &TForm1::Wszystko1Click);

    SpeedButton6 = makeLineScrollButton(
        QStringLiteral("SpeedButton6"), QStringLiteral("Przewiń pole Inne w górę"),
        QStringLiteral(":/images/scroll_up.png"), Panel2, {290, 20, 23, 22}, RichEdit1, true);
    SpeedButton7 = makeLineScrollButton(
        QStringLiteral("SpeedButton7"), QStringLiteral("Przewiń pole Inne w dół"),
        QStringLiteral(":/images/scroll_down.png"), Panel2, {290, 88, 23, 22}, RichEdit1, false);
}

// The mark goes into the mark field that holds the window's focus, replacing what it held; the field
// under the mouse plays no part. With the focus anywhere else nothing changes.
void TForm1::putMark(const QString& digit) {
    for (FlatEdit* mark : MarkEdits) {
        if (mark == focusWidget()) {
            mark->setText(digit);
            return;
        }
    }
}

void TForm1::N11Click() {
    putMark(QStringLiteral("1"));
}

void TForm1::N21Click() {
    putMark(QStringLiteral("2"));
}

void TForm1::N31Click() {
    putMark(QStringLiteral("3"));
}

void TForm1::N41Click() {
    putMark(QStringLiteral("4"));
}

void TForm1::N51Click() {
    putMark(QStringLiteral("5"));
}

void TForm1::N61Click() {
    putMark(QStringLiteral("6"));
}

void TForm1::ylkooceny1Click() {
    for (FlatEdit* mark : MarkEdits)
        mark->clear();
}

void TForm1::Sprawdzianyikartkwki1Click() {
    Combobox1->clear();
    Combobox2->clear();
    Combobox3->clear();
}

void TForm1::Inne1Click() {
    RichEdit1->clear();
}

void TForm1::Wszystko1Click() {
    ClearEntryFields();
}
