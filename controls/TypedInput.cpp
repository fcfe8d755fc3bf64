#include "controls/TypedInput.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "platform/TypedText.h"

namespace TypedInput {

bool typesText(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return !event->text().isEmpty() && modifiers != Qt::ControlModifier &&
           modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

void passFitted(QInputMethodEvent* event, bool readOnly, int start,
                const std::function<TypedText::Insertion(int, const QString&)>& fitAt,
                const std::function<void(QInputMethodEvent*)>& passOn) {
    const QString committed = event->commitString();
    if (readOnly || committed.isEmpty()) {
        passOn(event);
        return;
    }
    const TypedText::Insertion fitted = fitAt(start + event->replacementStart(), committed);
    if (TypedText::takenAsTyped(fitted, committed)) {
        passOn(event);
        return;
    }
    const int back = fitted.replacesPrevious ? 1 : 0;
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(fitted.text, event->replacementStart() - back, event->replacementLength() + back);
    passOn(&changed);
    event->setAccepted(changed.isAccepted());
}

} // namespace TypedInput
