#include "support/ProgramLookApplication.h"

#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"

namespace {

// The platform is chosen when the application object is made: asked for before it.
int& choosePlatform(int& argc, ProgramLookApplication::Platform platform) {
    if (platform == ProgramLookApplication::Platform::Offscreen ||
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

ProgramLookApplication::ProgramLookApplication(int& argc, char** argv, Platform platform)
    : m_application(choosePlatform(argc, platform), argv) {
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());
}
