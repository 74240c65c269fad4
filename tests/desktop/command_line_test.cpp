/*
 * Checks how command-line arguments become absolute file paths, and how paths, non-UTF-8 bytes
 * included, round-trip through file URLs.
 */
#include <gtest/gtest.h>

#include "desktop/command_line.h"
#include "desktop/mpris_values.h"

namespace sonari {
namespace {

// Empty arguments and ones before -- that start with - are dropped; after -- everything is a file,
// and relative paths resolve against the given folder with .. collapsed.
TEST(CommandLine, FilesAreAbsoluteAndOptionsAreLeftOut) {
    const std::vector<std::string> files = FilesFromArguments(
        {"-style", "a.mp3", "", "../b/c.wav", "/abs/d.mp3", "--", "-e.mp3"}, "/home/u/music");
    EXPECT_EQ(files, (std::vector<std::string>{"/home/u/music/a.mp3", "/home/u/b/c.wav",
                                               "/abs/d.mp3", "/home/u/music/-e.mp3"}));
}

TEST(CommandLine, ANameThatIsNotUtf8SurvivesTheUrl) {
    const std::string path = "/m/\xB8\xE8 100%.mp3";  // GBK bytes, not UTF-8
    const QString url = FileUrl(path);
    EXPECT_TRUE(url.startsWith("file:///m/%B8%E8%20100%25.mp3"));
    EXPECT_EQ(PathFromFileUrl(url), path);
    // Only absolute file URLs give a path; other schemes and a relative file URL give nullopt.
    EXPECT_EQ(PathFromFileUrl("http://x/a.mp3"), std::nullopt);
    EXPECT_EQ(PathFromFileUrl("file://relative"), std::nullopt);
}

}  // namespace
}  // namespace sonari
