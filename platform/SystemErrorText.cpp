#include "platform/SystemErrorText.h"

#include "platform/ProgramStart.h"

QString systemErrorText(int errorNumber) {
    return QString::fromUtf8(systemErrorTextUtf8(errorNumber));
}
