#include "controls/FlatMaskEdit.h"

FlatMaskEdit::FlatMaskEdit(const QString& name, const QString& inputMask, QWidget* parent,
                           const QColor& textColor)
    : QLineEdit(parent) {
    setObjectName(name);
    setInputMask(inputMask);
    setStyleSheet(FlatStyle::editStyleSheet(QStringLiteral("QLineEdit"), textColor));
}

QString FlatMaskEdit::maskedText() const {
    if (inputMask().isEmpty())
        return text();
    const QChar blank = inputMask().section(QLatin1Char(';'), -1).front();
    QString shown = displayText();
    shown.replace(blank, QLatin1Char(' '));
    return shown;
}
