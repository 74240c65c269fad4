#include "platform/cd_door.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sonari {
namespace {

// Never the real drive: a missing node and a plain file stand in for it.
TEST(CdDoor, WithoutADriveNothingHappens) {
    test::TempDir dir;
    const std::string missing = dir.File("cdrom");
    auto door = CreateCdDoor(missing);
    door->Open();
    door->Close();
    EXPECT_FALSE(std::filesystem::exists(missing));

    const std::string plain = dir.Write("not-a-drive", "data");
    auto other = CreateCdDoor(plain);
    other->Open();
    other->Close();
    EXPECT_EQ(test::ReadAll(plain), "data");
}

}  // namespace
}  // namespace sonari
