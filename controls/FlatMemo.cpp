#include "controls/FlatMemo.h"

#include <QScopedValueRollback>
#include <QTextCursor>

#include "controls/FlatStyle.h"
#include "platform/Windows1250.h"

FlatMemo::FlatMemo(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain); // a 1-pixel line in the palette's window text colour
    setLineWidth(1);
    FlatStyle::applyEditColors(this);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, FlatStyle::SkyBlue);
    setPalette(colors);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &FlatMemo::cutToMaxLength);
}

// toPlainText() would turn no-break spaces into plain ones.
QString FlatMemo::text() const {
    return document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

QString FlatMemo::windowsText() const {
    const QString shown = text();
    if (shown == m_shownText)
        return m_setText; // lone CR or LF of another program's file stay as they were
    return QString(shown).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void FlatMemo::setWindowsText(const QString& text) {
    m_setText = text;
    m_shownText = text;
    m_shownText.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(m_shownText);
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
    const QString shown = text();
    QTextCursor cursor = textCursor();
    int end = cursor.position();
    if (end == 0)
        end = static_cast<int>(shown.size()); // text set from code: cut its end
    int from = end;
    while (excess > 0 && from > 0) {
        --from;
        if (shown.at(from).isLowSurrogate() && from > 0 && shown.at(from - 1).isHighSurrogate())
            --from; // one character, stored as one '?'
        excess -= shown.at(from) == QLatin1Char('\n') ? 2 : 1;
    }
    cursor.setPosition(from);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}
