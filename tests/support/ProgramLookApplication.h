#pragma once

#include <QApplication>

// The application object of a test or benchmark program: Qt's offscreen platform, and the program's
// own style and font, as Vardel sets them. The tests take another platform when one is asked for
// (QT_QPA_PLATFORM); the benchmarks measure the program's own work, always without a window system.
class ProgramLookApplication {
public:
    enum class Platform { OffscreenUnlessAsked, Offscreen };
    ProgramLookApplication(int& argc, char** argv, Platform platform = Platform::OffscreenUnlessAsked);

private:
    QApplication m_application;
};
