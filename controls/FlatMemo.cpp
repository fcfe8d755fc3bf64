#include "controls/FlatMemo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextCursor>

#include "controls/FlatStyle.h"
#include "controls/TypedInput.h"
#include "platform/TypedText.h"
#include "platform/Windows1250.h"

FlatMemo::FlatMemo(const QString& name, QWidget* parent)
    : QPlainTextEdit(parent), m_beep(&QApplication::beep) {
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
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
}

QString FlatMemo::windowsText() const {
    const QString shown = text();
    // Lone CR or LF of another program's file stay as they were while nobody edits the text; lines
    // typed again, even the same ones, are stored as the memo's own, with CR LF.
    if (!document()->isModified() && shown == m_shownText)
        return m_setText;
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

TypedText::Insertion FlatMemo::fitAt(int position, const QString& typed) const {
    const TypedText::Insertion fitted =
        TypedText::fit(document()->characterAt(position - 1), typed, Windows1250::LineSeparators::Keep);
    if (fitted.dropped && m_beep)
        m_beep();
    return fitted;
}

void FlatMemo::selectPrevious(const TypedText::Insertion& fitted) {
    if (!fitted.replacesPrevious)
        return;
    QTextCursor cursor = textCursor();
    const int end = cursor.selectionEnd();
    cursor.setPosition(cursor.selectionStart() - 1);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// A key whose characters are all refused changes nothing, its selection and the undo steps included.
void FlatMemo::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || !TypedInput::typesText(event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const TypedText::Insertion fitted = fitAt(textCursor().selectionStart(), event->text());
    if (TypedText::takenAsTyped(fitted, event->text())) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (fitted.text.isEmpty() && !fitted.replacesPrevious)
        return;
    selectPrevious(fitted);
    QTextCursor cursor = textCursor();
    cursor.insertText(fitted.text); // in place of the selection, one undo step
    setTextCursor(cursor);
    ensureCursorVisible();
}

void FlatMemo::inputMethodEvent(QInputMethodEvent* event) {
    TypedInput::passFitted(
        event, isReadOnly(), textCursor().selectionStart(),
        [this](int position, const QString& typed) { return fitAt(position, typed); },
        [this](QInputMethodEvent* passed) { QPlainTextEdit::inputMethodEvent(passed); });
}

// Only the plain text goes in, fitted; a paste that is refused whole leaves the selection in place.
void FlatMemo::insertFromMimeData(const QMimeData* source) {
    const QString pasted = source ? source->text() : QString();
    if (isReadOnly() || pasted.isEmpty())
        return;
    const TypedText::Insertion fitted = fitAt(textCursor().selectionStart(), pasted);
    if (fitted.text.isEmpty() && !fitted.replacesPrevious)
        return;
    selectPrevious(fitted);
    QMimeData plain;
    plain.setText(fitted.text);
    QPlainTextEdit::insertFromMimeData(&plain);
}
