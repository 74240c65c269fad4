// Exceptions that no handler caught: told to the user once, and the event
// loop goes on. The application object is under test, so this test makes
// its own.
#include <gtest/gtest.h>

#include <QTimer>
#include <stdexcept>

#include "app/sonari_application.h"
#include "support/pump.h"
#include "support/test_env.h"

namespace sonari {
namespace {

struct Uncaught : ::testing::Test {
    std::vector<QString> told;
    void SetUp() override {
        auto* app = static_cast<SonariApplication*>(QCoreApplication::instance());
        app->onUncaught = [this](const QString& message) { told.push_back(message); };
    }
};

TEST_F(Uncaught, AreToldAndTheLoopGoesOn) {
    bool later = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("列表坏了"); });
    QTimer::singleShot(0, [] { throw 42; });
    QTimer::singleShot(5, [&] { later = true; });
    EXPECT_TRUE(test::PumpUntil([&] { return later; }));
    EXPECT_EQ(told, (std::vector<QString>{"列表坏了", "发生了未知错误。"}));
}

// The box that tells the user runs events itself; a failure among them is
// logged, not stacked into a second box.
TEST_F(Uncaught, AFailureWhileTellingIsOnlyLogged) {
    auto* app = static_cast<SonariApplication*>(QCoreApplication::instance());
    int boxes = 0;
    app->onUncaught = [&](const QString&) {
        ++boxes;
        QTimer::singleShot(0, [] { throw std::runtime_error("again"); });
        test::PumpFor(20);
        throw std::runtime_error("the box itself");
    };
    QTimer::singleShot(0, [] { throw std::runtime_error("first"); });
    test::PumpFor(50);
    EXPECT_EQ(boxes, 1);
}

}  // namespace
}  // namespace sonari

int main(int argc, char** argv) {
    sonari::test::TempDir home;
    sonari::test::PrepareTestEnvironment(home);
    sonari::SonariApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
