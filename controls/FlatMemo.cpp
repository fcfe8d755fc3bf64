#include "controls/FlatMemo.h"

#include <QScopedValueRollback>
#include <QTextCursor>

#include "controls/FlatStyle.h"
#include "platform/Windows1250.h"

FlatMemo::FlatMemo(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; background: %2; color: %3;"
                                 " selection-background-color: %4; }")
                      .arg(FlatStyle::cssColor(FlatStyle::SkyBlue), FlatStyle::cssColor(FlatStyle::White),
                           FlatStyle::cssColor(FlatStyle::TextBlue),
                           FlatStyle::cssColor(FlatStyle::TitleBlue)));
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &FlatMemo::cutToMaxLength);
}

QString FlatMemo::windowsText() const {
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void FlatMemo::setWindowsText(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(lines);
}

int FlatMemo::storedLength() const {
    return static_cast<int>(Windows1250::encode(windowsText()).size());
}

// Typing or pasting past the limit keeps only what fits: the characters just entered, before the
// cursor, are taken back, as a single-line edit does with its maximum length.
void FlatMemo::cutToMaxLength() {
    if (m_maxLength <= 0 || m_cutting)
        return;
    int excess = storedLength() - m_maxLength;
    if (excess <= 0)
        return;
    QScopedValueRollback<bool> guard(m_cutting, true);
    const QString text = toPlainText();
    QTextCursor cursor = textCursor();
    int start = cursor.position();
    if (start == 0)
        start = static_cast<int>(text.size()); // text set from code: cut its end
    int from = start;
    while (excess > 0 && from > 0) {
        --from;
        excess -= text.at(from) == QLatin1Char('\n') ? 2 : 1;
    }
    cursor.setPosition(from);
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}
