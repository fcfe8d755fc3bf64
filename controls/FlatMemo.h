#pragma once

#include <QPlainTextEdit>

// A multi-line edit in the flat style. Its stored form writes line breaks as CR LF, and its maximum
// length counts stored bytes, so a line break counts as two characters. A text that was set and not
// edited since is given back exactly as it was set.
class FlatMemo : public QPlainTextEdit {
public:
    FlatMemo(const QString& name, QWidget* parent);

    void setMaxLength(int storedBytes) { m_maxLength = storedBytes; }
    int maxLength() const { return m_maxLength; }

    // The text as the user sees it, lines joined by '\n', no-break spaces kept.
    QString text() const;
    QString windowsText() const;
    void setWindowsText(const QString& text);
    int storedLength() const;

private:
    void cutToMaxLength();

    int m_maxLength = 0; // 0: no limit
    bool m_cutting = false;
    QString m_setText;   // as given to setWindowsText
    QString m_shownText; // what that showed
};
