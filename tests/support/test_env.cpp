/*
 * Points Qt, SDL and the user's folders at test-only places; call it before the application object
 * is built.
 */
#include "support/test_env.h"

#include <cstdlib>
#include <filesystem>

namespace sonari::test {

void PrepareTestEnvironment(const TempDir& home) {
    // Overwrite flag 0: a value already set in the environment wins over these defaults.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto sub = [&](const char* name) {
        const auto dir = home.path() / name;
        std::filesystem::create_directories(dir);
        // Replaces the folder's mode with owner-only access, the mode XDG_RUNTIME_DIR requires.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        return dir.string();
    };
    // Overwrite flag 1: these always point into home, whatever the environment held.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", sub("config").c_str(), 1);
    setenv("XDG_DATA_HOME", sub("data").c_str(), 1);
    setenv("XDG_CACHE_HOME", sub("cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", sub("runtime").c_str(), 1);
}

}  // namespace sonari::test
