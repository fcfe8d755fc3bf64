#include "forms/main/LineScrollButton.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "controls/FlatMemo.h"
#include "controls/FlatSpeedButton.h"
#include "platform/ProgramPicture.h"

namespace {

// Scrolls the field at every left press on the button (a double click too), by a request queued for
// after the press has been handled.
class LineScrollOnPress : public QObject {
public:
    LineScrollOnPress(QObject* parent, FlatMemo* field, bool up)
        : QObject(parent), m_field(field), m_up(up) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const auto step =
                m_up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
            FlatMemo* field = m_field;
            QMetaObject::invokeMethod(
                field, [field, step] { field->verticalScrollBar()->triggerAction(step); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FlatMemo* m_field;
    bool m_up;
};

} // namespace

FlatSpeedButton* makeLineScrollButton(const QString& name, const QString& spokenName, const QString& glyph,
                                      QWidget* parent, const QRect& place, FlatMemo* field, bool up) {
    auto* button = new FlatSpeedButton(name, parent);
    button->setAccessibleName(spokenName);
    button->setGeometry(place);
    button->setIcon(ProgramPicture::icon(glyph));
    button->setIconSize(place.size());
    button->installEventFilter(new LineScrollOnPress(button, field, up));
    return button;
}
