#pragma once

#include <QApplication>

// The application object of a test, benchmark or screenshot program: Qt's offscreen platform unless
// another is asked for (QT_QPA_PLATFORM), and the program's own style and font, as Vardel sets them.
class ProgramLookApplication {
public:
    ProgramLookApplication(int& argc, char** argv);

private:
    QApplication m_application;
};
