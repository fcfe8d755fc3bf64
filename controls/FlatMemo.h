#pragma once

#include <functional>

#include <QPlainTextEdit>

namespace TypedText {
struct Insertion;
}

// A multi-line edit in the flat style. Its stored form writes line breaks as CR LF, and its maximum
// length counts stored bytes, so a line break counts as two characters. A text that was set and not
// edited since (or edited and undone) is given back exactly as it was set.
//
// It takes only what the diary's files can hold (Windows-1250): text typed, pasted, dropped or given
// by an input method is brought to its composed form, so a letter typed as letter and mark is the
// code page's letter, and every other character is refused with a beep. Line breaks, Shift+Enter's
// among them, are kept. A text the program sets is taken as it is.
class FlatMemo : public QPlainTextEdit {
public:
    FlatMemo(const QString& name, QWidget* parent);

    void setMaxLength(int storedBytes) { m_maxLength = storedBytes; }
    int maxLength() const { return m_maxLength; }

    // The text as the user sees it, lines (paragraphs and Shift+Enter's lines alike) joined by '\n',
    // no-break spaces kept.
    QString text() const;
    QString windowsText() const;
    void setWindowsText(const QString& text);
    int storedLength() const;

    // How the memo tells that it refused a character; the desktop's beep unless the window gives
    // another (an empty function keeps quiet).
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Pasting, dropping and the middle button's paste all come here.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void cutToMaxLength();
    // The typed text fitted after the character before `position`, with a beep for what it refused.
    TypedText::Insertion fitAt(int position, const QString& typed) const;
    // Makes the selection take in the character before it when the typing replaces that too.
    void selectPrevious(const TypedText::Insertion& fitted);

    int m_maxLength = 0; // 0: no limit
    bool m_cutting = false;
    QString m_setText;   // as given to setWindowsText
    QString m_shownText; // what that showed
    std::function<void()> m_beep;
};
