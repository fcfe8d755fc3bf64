#pragma once

#include <QIcon>
#include <QProxyStyle>

// The program's look: Qt's Fusion style, except that the calendar's month arrows are the program's
// own pictures. Answering them here, where the calendar asks for them while it is built, spares the
// start-up a search of the desktop's icon themes for arrows that would be replaced at once.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Makes a new ProgramStyle the application's style.
    static void apply();

private:
    mutable QIcon m_monthPrevious;
    mutable QIcon m_monthNext;
};
