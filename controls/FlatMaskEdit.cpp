#include "controls/FlatMaskEdit.h"

#include <QValidator>

FlatMaskEdit::FlatMaskEdit(const QString& name, const QString& inputMask, QWidget* parent,
                           const QColor& textColor)
    : FlatEdit(name, parent, textColor) {
    // The mask decides what the text holds, its literals and blanks included, so the edit's own last
    // guard stays out: taking out a literal the mask puts back would never end.
    const QValidator* guard = validator();
    setValidator(nullptr);
    delete guard;
    setInputMask(inputMask);
}

QString FlatMaskEdit::maskedText() const {
    if (inputMask().isEmpty())
        return text();
    const QChar blank = inputMask().section(QLatin1Char(';'), -1).front();
    QString shown = displayText();
    shown.replace(blank, QLatin1Char(' '));
    return shown;
}
