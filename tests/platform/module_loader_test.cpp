// Modules loaded when first needed: a missing module or entry is a reason
// the caller can show, never a crash; a loaded one is loaded once.
#include "platform/module_loader.h"

#include <gtest/gtest.h>

namespace sonari {
namespace {

TEST(ModuleLoaderTest, MissingModuleOrEntryGivesItsName) {
    std::string reason;
    EXPECT_EQ(LoadModuleEntry("libsonari_no_such_module.so", "entry", reason), nullptr);
    EXPECT_NE(reason.find("libsonari_no_such_module.so"), std::string::npos) << reason;

    reason.clear();
    EXPECT_EQ(LoadModuleEntry("libsonari_curl.so", "no_such_entry", reason), nullptr);
    EXPECT_NE(reason.find("no_such_entry"), std::string::npos) << reason;
}

TEST(ModuleLoaderTest, FindsTheBuildsModulesThroughTheRunPath) {
    std::string reason;
    void* first = LoadModuleEntry("libsonari_curl.so", "sonari_new_http_client", reason);
    ASSERT_NE(first, nullptr) << reason;
    EXPECT_EQ(LoadModuleEntry("libsonari_curl.so", "sonari_new_http_client", reason), first);
}

}  // namespace
}  // namespace sonari
