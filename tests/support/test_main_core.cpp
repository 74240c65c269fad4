// gtest main for logic tests: Qt Core only, so a test of a core library
// cannot use a widget even by accident.
#include <gtest/gtest.h>
#include <QCoreApplication>

#include "support/test_env.h"

int main(int argc, char** argv) {
    sonari::test::TempDir home;
    sonari::test::PrepareTestEnvironment(home);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
