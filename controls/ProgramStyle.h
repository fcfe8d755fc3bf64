#pragma once

#include <QIcon>
#include <QProxyStyle>

// The program's look: Qt's Fusion style, except for the calendar's navigation bar. Its month arrows
// are the program's own pictures: answering them here, where the calendar asks for them while it is
// built, spares the start-up a search of the desktop's icon themes. Its buttons show only their
// caption or arrow: no face, no border, no menu arrow. (A style sheet would say the same, but would
// cost every control of the calendar a style-sheet style.)
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;

    // Makes a new ProgramStyle the application's style.
    static void apply();

private:
    mutable QIcon m_monthPrevious;
    mutable QIcon m_monthNext;
};
