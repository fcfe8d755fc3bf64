/*
 * Adapts the Fusion style for calendar widgets and leaves everything else to it. The calendar gets
 * the program's own month arrows, and the tool buttons on its navigation bar are measured and
 * drawn as bare labels. Sizing and drawing recognise those buttons by the same test, so their
 * margins and padding fit together.
 */
#include "controls/ProgramStyle.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QStyleOptionToolButton>

#include "platform/ProgramPicture.h"

namespace {

// A navigation button is 7 pixels wider and 3 higher than its caption or arrow, which it shows in
// its middle less 2 pixels on each side.
constexpr int NavigationPadding = 2;
const QSize NavigationButtonMargins(7, 3);

// Goes by the object name Qt gives the bar inside its calendar. Only direct children of the bar
// count, and a null widget, which a style may be given, does not.
bool onCalendarNavigationBar(const QWidget* widget) {
    return widget != nullptr && widget->parentWidget() != nullptr &&
           widget->parentWidget()->objectName() == QLatin1String("qt_calendar_navigationbar");
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // The icons change only when the calendar itself is the asking widget. Each is loaded at its
    // first request and then kept.
    if (qobject_cast<const QCalendarWidget*>(widget) != nullptr) {
        if (standardIcon == SP_ArrowLeft) {
            if (m_monthPrevious.isNull())
                m_monthPrevious = ProgramPicture::icon(QStringLiteral(":/images/month_previous.png"));
            return m_monthPrevious;
        }
        if (standardIcon == SP_ArrowRight) {
            if (m_monthNext.isNull())
                m_monthNext = ProgramPicture::icon(QStringLiteral(":/images/month_next.png"));
            return m_monthNext;
        }
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    // Null when the option is of another type, and the control is then left to Fusion.
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (control == CC_ToolButton && button != nullptr && onCalendarNavigationBar(widget)) {
        QStyleOptionToolButton label = *button;
        // Works on a copy without the mouse, pressed, focus and menu flags, so the label looks the
        // same in all those states.
        label.state &= ~(State_MouseOver | State_Sunken | State_On | State_Raised | State_HasFocus);
        label.features &= ~(QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup);
        // A button 47 wide leaves its label 43 pixels, starting 2 from the left.
        label.rect.adjust(NavigationPadding, 0, -NavigationPadding, 0);
        // Draws the label alone: the button's panel, focus frame and menu arrow are left out.
        drawControl(CE_ToolButtonLabel, &label, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                     const QWidget* widget) const {
    // A caption measuring 40 by 15 gives a button of 47 by 18.
    if (type == CT_ToolButton && onCalendarNavigationBar(widget))
        return contentsSize + NavigationButtonMargins;
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

void ProgramStyle::apply() {
    // The application takes ownership of the style and deletes it.
    QApplication::setStyle(new ProgramStyle);
}
