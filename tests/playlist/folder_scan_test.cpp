/*
 * Checks the recursive folder scan and the drop rule. ScanFolder takes a root and an extension and
 * returns the matching paths, whether the root could be read and how many folders it skipped. The
 * tests cover matching case-insensitively, depth-first order, link loops, the depth cap,
 * byte-exact names and permissions, and run as root by forking a child that drops to uid 65534.
 * IsDroppableMedia is checked against a table and, unlike the scan, matches its extensions by
 * exact case.
 */
#include "playlist/folder_scan.h"
#include "playlist/drop_rule.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace sonari {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// Takes a copy and sorts it, for comparisons where the scan order is not fixed.
Paths Sorted(Paths p) {
    std::sort(p.begin(), p.end());
    return p;
}

TEST(FolderScan, MatchesTheExtensionIgnoringCaseAndRecurses) {
    test::TempDir dir;
    const std::string root = dir.path().string();
    // .hidden.mp3 and sub/.mp3 both end in .mp3 and match; noext and mp3 do not.
    for (const char* f : {"x.MP3", "y.mp3", "z.wma", "sub/w.mp3", "sub/deeper/v.Mp3", ".hidden.mp3",
                          "noext", "mp3", "sub/.mp3"})
        dir.Write(f, "");
    fs::create_directories(dir.path() / "empty.mp3");  // a folder is never a match

    int pumped = 0;
    ScanResult r = ScanFolder(root, ".mp3", [&] { ++pumped; });
    EXPECT_TRUE(r.folderReadable);
    EXPECT_EQ(Sorted(r.paths),
              Sorted({root + "/x.MP3", root + "/y.mp3", root + "/sub/w.mp3",
                      root + "/sub/deeper/v.Mp3", root + "/.hidden.mp3", root + "/sub/.mp3"}));
    // The root has 8 entries, sub has 3 and sub/deeper has 1, for 12 in all.
    EXPECT_EQ(pumped, 12);  // once per entry met, folders included

    // Depth-first: a subfolder's files stand together where it was met.
    auto sub = std::find(r.paths.begin(), r.paths.end(), root + "/sub/w.mp3");
    auto deeper = std::find(r.paths.begin(), r.paths.end(), root + "/sub/deeper/v.Mp3");
    auto dot = std::find(r.paths.begin(), r.paths.end(), root + "/sub/.mp3");
    // The three files under sub fill at most three consecutive positions.
    EXPECT_LE(std::max({sub, deeper, dot}) - std::min({sub, deeper, dot}), 2);

    // ".*" matches all 9 written files, while the folder empty.mp3 still does not count.
    EXPECT_EQ(ScanFolder(root, ".*").paths.size(), 9u);
    // Spaces, tabs and line ends around the folder are trimmed.
    EXPECT_EQ(ScanFolder(" \t" + root + "/\r\n", ".wma").paths, Paths{root + "/z.wma"});
}

TEST(FolderScan, LinkBackIntoTheTreeDoesNotLoop) {
    test::TempDir dir;
    const std::string root = dir.path().string();
    dir.Write("a/song.mp3", "");
    // a/up leads back to the root and again leads to a: each is a second way into a folder already
    // visited.
    fs::create_directory_symlink(dir.path(), dir.path() / "a/up");
    fs::create_directory_symlink(dir.path() / "a", dir.path() / "again");
    ScanResult r = ScanFolder(root, ".mp3");
    ASSERT_EQ(r.paths.size(), 1u);
    // Which of the two paths is kept depends on directory order, but song.mp3 is listed only once.
    EXPECT_TRUE(r.paths[0] == root + "/a/song.mp3" || r.paths[0] == root + "/again/song.mp3");
    // Two folder visits are skipped, one for each extra way into a folder already seen.
    EXPECT_EQ(r.skippedFolders, 2u);
}

// Entries that cannot be played are not listed: they would only fail later.
TEST(FolderScan, ListsOnlyRegularFilesBehindTheirLinks) {
    test::TempDir dir;
    const std::string root = dir.path().string();
    dir.Write("real.mp3", "");
    // A link to a real file is listed; the dangling link, the self-link and the pipe below are
    // not.
    fs::create_symlink(dir.File("real.mp3"), dir.path() / "link.mp3");
    fs::create_symlink(dir.File("gone.mp3"), dir.path() / "dangling.mp3");
    fs::create_symlink(dir.File("self.mp3"), dir.path() / "self.mp3");
    ASSERT_EQ(::mkfifo(dir.File("pipe.mp3").c_str(), 0600), 0);
    EXPECT_EQ(Sorted(ScanFolder(root, ".mp3").paths),
              Sorted({root + "/real.mp3", root + "/link.mp3"}));
}

TEST(FolderScan, DepthIsBounded) {
    test::TempDir dir;
    std::string deep, shallow;
    // deep ends up kMaxScanDepth + 2 levels down; shallow stops at kMaxScanDepth levels, the
    // deepest folder that is still scanned.
    for (int i = 0; i < kMaxScanDepth + 2; ++i) {
        deep += "d/";
        if (i == kMaxScanDepth - 1)
            shallow = deep;
    }
    dir.Write(shallow + "last.mp3", "");
    dir.Write(deep + "too-deep.mp3", "");
    ScanResult r = ScanFolder(dir.path().string(), ".mp3");
    EXPECT_EQ(r.paths, Paths{dir.File(shallow + "last.mp3")});
    // Only the first folder past the cap is counted, because the folder below it is never reached.
    EXPECT_EQ(r.skippedFolders, 1u);
}

TEST(FolderScan, NamesThatAreNotUtf8StayByteExact) {
    test::TempDir dir;
    const std::string name = "\xb8\xe8\xca\xd6\xff.mp3";  // GBK bytes and a stray 0xFF
    dir.Write(name, "");
    ScanResult r = ScanFolder(dir.path().string(), ".mp3");
    ASSERT_EQ(r.paths.size(), 1u);
    // The path comes back as the same bytes and is not re-encoded.
    EXPECT_EQ(r.paths[0], dir.path().string() + "/" + name);
    EXPECT_TRUE(fs::exists(r.paths[0]));
}

TEST(FolderScan, MissingOrUnreadableFolderGivesNothing) {
    test::TempDir dir;
    const std::string file = dir.Write("file.mp3", "");
    // A missing path, a file, a path under a file, and blanks that trim to nothing.
    for (const std::string& bad : {dir.File("none"), file, file + "/sub", std::string("  ")}) {
        ScanResult r = ScanFolder(bad, ".mp3");
        EXPECT_TRUE(r.paths.empty()) << bad;
        EXPECT_FALSE(r.folderReadable) << bad;
    }
}

// Root reads every folder whatever its permission bits, so as root the
// checks run in a child that has given up root for "nobody".
// A folder listed but not searchable ("nosearch", r without x) shows names
// that cannot be opened; an unreadable file cannot be played either.
TEST(FolderScan, UnreadableFolderWithoutPermission) {
    test::TempDir dir;
    dir.Write("locked/a.mp3", "");
    dir.Write("open/b.mp3", "");
    dir.Write("open/unreadable.mp3", "");
    dir.Write("nosearch/c.mp3", "");
    ASSERT_EQ(::chmod(dir.File("locked").c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir.File("open/unreadable.mp3").c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir.File("nosearch").c_str(), 0444), 0);
    auto check = [&] {
        ScanResult locked = ScanFolder(dir.File("locked"), ".mp3");
        ScanResult root = ScanFolder(dir.path().string(), ".mp3");
        // Of the three subfolders only open yields a file, unreadable.mp3 is left out, and one
        // folder is counted as skipped.
        return !locked.folderReadable && locked.paths.empty() && root.folderReadable &&
               root.paths == Paths{dir.File("open/b.mp3")} && root.skippedFolders == 1;
    };
    // Not root: permission bits already apply, so the check runs directly.
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    // Let "nobody" reach the tree: the temporary folder and its open parts.
    for (const char* p : {"", "open"})
        ASSERT_EQ(::chmod((dir.path() / p).c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.File("open/b.mp3").c_str(), 0644), 0);
    // The child reports through its exit code: 2 if it cannot drop root, 3 if it cannot reach the
    // tree, 1 if the check fails.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is set first, because after setuid the process can no longer change it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        if (::access(dir.path().c_str(), R_OK | X_OK) != 0)
            ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Failing to drop root skips the test instead of failing it.
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "running as root and cannot drop to nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Extensions must be lower case exactly and are taken from the last name only, so /m.mp3/song, a
// trailing space and .bak are refused.
TEST(DropRule, Table) {
    struct {
        const char* path;
        bool accepted;
    } rows[] = {
        {"/m/a.mp3", true},      {"/m/a.wma", true},      {"/m/a.wav", true},  {"/m/a.mp2", true},
        {"/m/x.MP3", false},     {"/m/a.Mp3", false},     {"/m/b.txt", false}, {"/m/Music", false},
        {"/m/a.mp3.bak", false}, {"/m.mp3/song", false},  {"a.mp3", true},     {"/m/.mp3", true},
        {"/m/a.mp3 ", false},    {"/m/a:b\\c.mp3", true}, {"", false},
    };
    for (auto r : rows)
        EXPECT_EQ(IsDroppableMedia(r.path), r.accepted) << r.path;
}

}  // namespace
}  // namespace sonari
