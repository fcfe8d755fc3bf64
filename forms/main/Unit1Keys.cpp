// The main window's keyboard shortcuts: each runs its command as its side-menu button does.

#include <QShortcut>

#include "forms/main/Unit1.h"

void TForm1::buildShortcuts() {
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    find->setObjectName(QStringLiteral("SzukajSkrot"));
    connect(find, &QShortcut::activated, this, &TForm1::FlatButton33Click);
}
