// The one main of every test binary: the offscreen platform and the application object.

#include <gtest/gtest.h>

#include <QApplication>

#include "controls/FlatStyle.h"
#include "controls/ProgramStyle.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramStyle::apply();
    QApplication::setFont(FlatStyle::programFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
