// gtest main for window tests: a QApplication on the offscreen platform.
#include <gtest/gtest.h>
#include <QApplication>

#include "support/test_env.h"

int main(int argc, char** argv) {
    sonari::test::TempDir home;
    sonari::test::PrepareTestEnvironment(home);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
