#pragma once

#include <functional>

#include <QClipboard>
#include <QLineEdit>

#include "controls/FlatStyle.h"

namespace TypedText {
struct Insertion;
}

// A single-line edit with a thin sky-blue border, white face and blue text. Drawn from its palette,
// without a style sheet, so that a window of many edits stays cheap to create.
//
// It takes only what the diary's files can hold (Windows-1250): text typed, pasted, dropped or given
// by an input method is brought to its composed form, so a letter typed as letter and mark is the
// code page's letter, and every other character is refused with a beep. The maximum length counts
// what is left, so a refused character takes no room. A text the program sets comes from the files,
// where every character is one the code page holds, and passes unchanged.
//
// A field that holds as many characters as its maximum length is full: its border turns orange, and
// a character typed or pasted that finds no room beeps as a refused one does. Below the
// maximum the field looks as ever. An edit with an input mask is never full: the mask keeps its
// places.
class FlatEdit : public QLineEdit {
public:
    FlatEdit(const QString& name, QWidget* parent, const QColor& textColor = FlatStyle::TextBlue);

    // How the edit tells that it refused a character; the desktop's beep unless the window gives
    // another (an empty function keeps quiet).
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    // Puts in a text from the files and shows its beginning, the caret before its first character,
    // as the pupil reads a field: QLineEdit's own setText leaves the caret, and so the view of a text
    // wider than the box, at the end. Called through a QLineEdit pointer, QLineEdit's is used.
    void setText(const QString& text);

    bool isFull() const;
    // The border's colour: sky blue, orange when the field is full.
    QColor frameColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int insertionStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    // The typed text fitted after the character before `position`, with a beep for what it refused.
    TypedText::Insertion fitAt(int position, const QString& typed) const;
    void putIn(const TypedText::Insertion& fitted);
    void pasteFitted(QClipboard::Mode mode);
    void refuse() const;
    // Beeps when `inserted` characters in place of `replaced` ones go past the maximum length.
    void refuseOverflow(qsizetype inserted, qsizetype replaced) const;
    void showFullness();

    std::function<void()> m_beep;
    bool m_shownFull = false;
};
