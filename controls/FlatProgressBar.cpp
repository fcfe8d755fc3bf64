#include "controls/FlatProgressBar.h"

#include "controls/FlatStyle.h"

FlatProgressBar::FlatProgressBar(const QString& name, const QColor& borderColor, QWidget* parent)
    : QProgressBar(parent) {
    setObjectName(name);
    setTextVisible(false);
    setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid %1; background: %2; }"
                                 "QProgressBar::chunk { background: %3; }")
                      .arg(FlatStyle::cssColor(borderColor), FlatStyle::cssColor(FlatStyle::White),
                           FlatStyle::cssColor(FlatStyle::TextBlue)));
}
