#include "controls/FlatMaskEdit.h"

FlatMaskEdit::FlatMaskEdit(const QString& name, const QString& inputMask, QWidget* parent,
                           const QColor& textColor)
    : FlatEdit(name, parent, textColor) {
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
