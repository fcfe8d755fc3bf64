#include "controls/ProgramStyle.h"

#include <QApplication>
#include <QCalendarWidget>

#include "controls/ProgramPicture.h"

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const {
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

void ProgramStyle::apply() {
    QApplication::setStyle(new ProgramStyle);
}
