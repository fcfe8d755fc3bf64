// The one main of every test binary: the offscreen platform and the application object.

#include <gtest/gtest.h>

#include "support/ProgramLookApplication.h"

int main(int argc, char** argv) {
    ProgramLookApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
