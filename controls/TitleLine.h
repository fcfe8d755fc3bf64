#pragma once

#include <memory>

#include <QLabel>

class QTextLayout;

// The title line in the main window's top bar, which types its texts one letter at a time. Drawn as
// a label would draw it, but a text announced as coming is laid out once whole and drawn up to the
// letters shown so far, rather than laid out again at every letter.
class TitleLine : public QLabel {
public:
    explicit TitleLine(QWidget* parent);
    ~TitleLine() override;

    // The whole text the line is being typed towards.
    void setComingText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_comingText;
    std::unique_ptr<QTextLayout> m_layout; // of m_comingText, laid out at the first drawing
};
