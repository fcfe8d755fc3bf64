#include "support/ProgramLookApplication.h"

#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"

namespace {

// The platform is chosen when the application object is made: asked for before it.
int& offscreenUnlessAsked(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

ProgramLookApplication::ProgramLookApplication(int& argc, char** argv)
    : m_application(offscreenUnlessAsked(argc), argv) {
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());
}
