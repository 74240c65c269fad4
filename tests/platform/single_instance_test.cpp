/*
 * Checks the single-instance lock. A second holder with the same name in the same folder is
 * refused until the first is destroyed, and a missing folder fails with its path in the error.
 * Symlinked folders, a symlinked lock file and folders others may write to are all refused.
 * ScopedEnv points XDG_RUNTIME_DIR and XDG_CACHE_HOME at temporary folders and restores their
 * previous values when it leaves scope, so the default-folder test can see where the lock goes
 * without changing the real environment.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace sonari {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or removes it) for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Keeps the old value before changing it so the destructor can put it back; if the
        // variable was unset, m_old stays empty and the destructor unsets it rather than setting
        // an empty string.
        if (const char* old = std::getenv(name))
            m_old = old;
        // A null value removes the variable for the scope, which is how a test simulates having no
        // runtime folder at all.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // Copies are deleted because each copy would restore the variable again when destroyed.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; callers pass string literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    test::TempDir dir;
    // The first holder is on the heap so reset() can end it at a chosen point in the middle of the
    // test.
    auto first = std::make_unique<SingleInstance>("OnlyOne", dir.path().string());
    EXPECT_EQ(first->result(), SingleInstance::Result::Acquired);
    {
        // The refused copy lives in its own scope, so it is already gone before the first holder
        // is released.
        SingleInstance second("OnlyOne", dir.path().string());
        EXPECT_EQ(second.result(), SingleInstance::Result::AlreadyRunning);
    }
    first.reset();
    // Same name and folder as the first: acquiring now shows the lock was freed when its holder
    // was destroyed.
    SingleInstance third("OnlyOne", dir.path().string());
    EXPECT_EQ(third.result(), SingleInstance::Result::Acquired);
}

TEST(SingleInstance, UnwritableFolderFailsWithAReason) {
    SingleInstance lock("OnlyOne", "/nonexistent-sonari-folder");
    EXPECT_EQ(lock.result(), SingleInstance::Result::Failed);
    EXPECT_NE(lock.error().find("/nonexistent-sonari-folder"), std::string::npos);
}

// Without a runtime folder (or with one others may enter) the lock goes to a
// folder of the user's own, never to a shared one under a guessable name.
TEST(SingleInstance, WithoutAPrivateRuntimeFolderTheLockStaysInTheUsersOwn) {
    test::TempDir dir;
    const fs::path shared = dir.path() / "shared";
    fs::create_directory(shared);
    // All permission bits plus the sticky bit give mode 1777, the shape of a shared temporary
    // folder, which the lock must not use.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    ScopedEnv cache("XDG_CACHE_HOME", dir.File("cache").c_str());
    // Two passes: one with XDG_RUNTIME_DIR unset (nullptr) and one pointing at the world-writable
    // folder; both must fall back to XDG_CACHE_HOME/sonari.
    for (const char* runtime : {static_cast<const char*>(nullptr), shared.c_str()}) {
        ScopedEnv env("XDG_RUNTIME_DIR", runtime);
        SingleInstance lock("OnlyOne");
        EXPECT_EQ(lock.result(), SingleInstance::Result::Acquired) << lock.error();
        EXPECT_EQ(lock.path(), dir.File("cache/sonari/OnlyOne.lock"));
        struct stat st {};
        ASSERT_EQ(::stat(dir.File("cache/sonari").c_str(), &st), 0);
        // Only the permission bits are compared: the sonari folder the lock creates must be 0700,
        // open to its owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // Neither pass may leave anything in the shared folder.
    EXPECT_TRUE(fs::is_empty(shared));
}

TEST(SingleInstance, LinksAndSharedFoldersAreRefused) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "private");
    // The folder itself is 0700, so only the linked lock file inside it can make it fail.
    fs::permissions(dir.path() / "private", fs::perms::owner_all);
    fs::create_directory_symlink(dir.path() / "private", dir.path() / "linked");
    // The lock file is a link to a target that does not exist; following it would create "target",
    // which the check after the loop rules out.
    fs::create_symlink(dir.path() / "target", dir.path() / "private/OnlyOne.lock");
    fs::create_directory(dir.path() / "shared");
    fs::permissions(dir.path() / "shared", fs::perms::all);
    // Each folder fails for its own reason: private holds a linked lock file, linked is itself a
    // link, and shared is mode 0777.
    for (const char* folder : {"private", "linked", "shared"}) {
        SingleInstance lock("OnlyOne", dir.File(folder));
        EXPECT_EQ(lock.result(), SingleInstance::Result::Failed) << folder;
        EXPECT_FALSE(lock.error().empty()) << folder;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "target"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "shared"));
}

}  // namespace
}  // namespace sonari
