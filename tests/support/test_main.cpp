// gtest main for every test executable: a QApplication on the offscreen
// platform (set by CTest's environment, defaulted here for direct runs), with
// the user's folders (config, data, cache, runtime) moved into a temporary
// folder of the run, so nothing a test does (Qt's dialogs remember their last
// folder, for one) reaches the real home.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "support/temp_dir.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    sonari::test::TempDir home;
    const auto sub = [&](const char* name) {
        const auto dir = home.path() / name;
        std::filesystem::create_directories(dir);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        return dir.string();
    };
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", sub("config").c_str(), 1);
    setenv("XDG_DATA_HOME", sub("data").c_str(), 1);
    setenv("XDG_CACHE_HOME", sub("cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", sub("runtime").c_str(), 1);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
