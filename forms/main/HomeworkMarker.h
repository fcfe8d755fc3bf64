#pragma once

#include <functional>

#include <QDate>
#include <QObject>

class HomeworkBook;
class QLabel;
class QWidget;

// Beside the day's date in the main window: the homework given on the day on screen and the open
// homework due on it, "Zadane: 2" and "Do oddania: 1", each line only when it counts something; nothing
// shows on a day without homework. It follows the book, so an item ticked on the phone changes it as
// soon as the folder is read again. A click on it opens the homework window.
class HomeworkMarker : public QObject {
public:
    HomeworkMarker(QWidget* datePanel, std::function<void()> openHomework);

    void setBook(const HomeworkBook* book);
    void showDay(QDate day);
    QLabel* label() const { return m_label; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QLabel* m_label;
    std::function<void()> m_openHomework;
    const HomeworkBook* m_book = nullptr;
    QDate m_day;
};
