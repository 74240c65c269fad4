#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace sonari {
namespace {

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    test::TempDir dir;
    auto first = std::make_unique<SingleInstance>("OnlyOne", dir.path().string());
    EXPECT_EQ(first->result(), SingleInstance::Result::Acquired);
    {
        SingleInstance second("OnlyOne", dir.path().string());
        EXPECT_EQ(second.result(), SingleInstance::Result::AlreadyRunning);
    }
    first.reset();
    SingleInstance third("OnlyOne", dir.path().string());
    EXPECT_EQ(third.result(), SingleInstance::Result::Acquired);
}

TEST(SingleInstance, UnwritableFolderFailsWithAReason) {
    SingleInstance lock("OnlyOne", "/nonexistent-sonari-folder");
    EXPECT_EQ(lock.result(), SingleInstance::Result::Failed);
    EXPECT_NE(lock.error().find("/nonexistent-sonari-folder"), std::string::npos);
}

}  // namespace
}  // namespace sonari
