#include "playlist/saved_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "playlist/list_text.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using test::ReadAll;
using test::TempDir;

const std::vector<std::string> kOld = {"/m/old.mp3"};
const std::vector<std::string> kNew = {"/m/a.mp3", "/歌/b.wma"};

std::vector<std::string> FolderNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}

TEST(SavedListPath, Location) {
    struct {
        SavedListPlaces places;
        const char* path;
        const char* fallback;  // read at start while `path` holds no list
    } rows[] = {
        {{"/opt/sonari", true, "/x/data", "/home/u"}, "/opt/sonari/plimo.log", ""},
        {{"/opt/sonari/", true, "", "/home/u"}, "/opt/sonari/plimo.log", ""},
        {{"/usr/bin", false, "/x/data", "/home/u"},
         "/x/data/sonari/plimo.log",
         "/usr/bin/plimo.log"},
        {{"/usr/bin", false, "", "/home/u"},
         "/home/u/.local/share/sonari/plimo.log",
         "/usr/bin/plimo.log"},
        // Installed and run by root: the folder is writable, but not ours.
        {{"/usr/bin/", true, "", "/root"},
         "/root/.local/share/sonari/plimo.log",
         "/usr/bin/plimo.log"},
        {{"/usr/bin", false, "relative/data", "/home/u"},
         "/home/u/.local/share/sonari/plimo.log",
         "/usr/bin/plimo.log"},
    };
    for (const auto& r : rows) {
        const SavedListPaths paths = ChooseSavedListPaths(r.places);
        EXPECT_EQ(paths.path, r.path);
        EXPECT_EQ(paths.fallback, r.fallback);
    }
    EXPECT_TRUE(DefaultSavedListPaths().path.ends_with("/plimo.log"));
}

TEST(SavedList, MissingFileLoadsAsNoListWithoutError) {
    TempDir dir;
    ListReadResult r = SavedList(dir.File("plimo.log")).Load();
    EXPECT_EQ(r.status, ListReadStatus::Missing);
    EXPECT_TRUE(r.error.empty());
    EXPECT_TRUE(r.lines.empty());
}

TEST(SavedList, SaveAndLoadBack) {
    TempDir dir;
    SavedList list(dir.File("data/sonari/plimo.log"));  // folder created on save
    SaveResult s = list.Save(kNew);
    ASSERT_EQ(s.status, SaveStatus::Written) << s.error;
    EXPECT_EQ(ReadAll(list.Path()), "/m/a.mp3\r\n/歌/b.wma\r\n");
    ListReadResult r = list.Load();
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.lines, kNew);

    ASSERT_EQ(list.Save({}).status, SaveStatus::Written);
    EXPECT_EQ(std::filesystem::file_size(list.Path()), 0u);
    r = list.Load();
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(FolderNames(dir.path() / "data/sonari"), std::vector<std::string>{"plimo.log"});
}

TEST(SavedList, FailedWriteLeavesThePreviousListWhole) {
    TempDir dir;
    SavedList list(dir.File("plimo.log"));
    ASSERT_EQ(list.Save(kOld).status, SaveStatus::Written);
    const std::string before = ReadAll(list.Path());

    // A disk that fills up after a few bytes.
    list.SetWriteFunction([](int fd, const char* data, std::size_t size) -> ssize_t {
        static_cast<void>(::write(fd, data, size < 3 ? size : 3));
        errno = ENOSPC;
        return -1;
    });
    SaveResult s = list.Save(kNew);
    EXPECT_EQ(s.status, SaveStatus::Failed);
    EXPECT_EQ(s.error, "无法保存播放列表“" + list.Path() + "”（写入）：" + std::strerror(ENOSPC));
    EXPECT_EQ(ReadAll(list.Path()), before);
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"plimo.log"});  // no temp left

    // A write that makes no progress is a failure too, not a silent success.
    list.SetWriteFunction([](int, const char*, std::size_t) -> ssize_t { return 0; });
    EXPECT_EQ(list.Save(kNew).status, SaveStatus::Failed);
    EXPECT_EQ(ReadAll(list.Path()), before);
}

// Lines given in pieces and written in blocks give the very bytes of the
// whole-text writer: across block boundaries, with a line longer than a
// block, lines that cannot be written left out, and writes that take only a
// few bytes at a time.
TEST(SavedList, PiecewiseSaveWritesTheSameBytesAsTheWholeText) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 3000; ++i)
        entries.emplace_back("/音乐/专辑 " + std::to_string(i % 17) + "/",
                             "歌 " + std::to_string(i) + ".mp3");
    entries.emplace_back("/long/", std::string(70'000, 'x') + ".mp3");
    entries.emplace_back("/bad/", "a\nb.mp3");
    entries.emplace_back("/bad\r/", "c.mp3");
    entries.emplace_back("/nul/", std::string("d\0e.mp3", 7));
    entries.emplace_back("", "");  // a blank line is an entry too
    std::vector<std::string> joined;
    for (const auto& [folder, name] : entries)
        joined.push_back(folder + name);
    const std::string expected = SerializeList(joined);

    const WriteBytesFunction writes[] = {
        nullptr,
        [](int fd, const char* data, std::size_t size) -> ssize_t {
            return ::write(fd, data, std::min<std::size_t>(size, 7));
        },
    };
    for (const WriteBytesFunction& write : writes) {
        TempDir dir;
        SavedList list(dir.File("plimo.log"));
        if (write)
            list.SetWriteFunction(write);
        SaveResult s = list.Save(entries.size(), [&entries](std::size_t i) {
            return ListLine{entries[i].first, entries[i].second};
        });
        ASSERT_EQ(s.status, SaveStatus::Written) << s.error;
        EXPECT_TRUE(ReadAll(list.Path()) == expected) << "short writes: " << bool(write);
        ASSERT_EQ(list.Save(joined).status, SaveStatus::Written);
        EXPECT_TRUE(ReadAll(list.Path()) == expected) << "short writes: " << bool(write);
    }
}

TEST(SavedList, HeldFilesAreNeverRewritten) {
    TempDir dir;
    SavedList list(dir.File("plimo.log"));
    ASSERT_EQ(list.Save(kOld).status, SaveStatus::Written);
    const std::string before = ReadAll(list.Path());

    // Marked read-only (binds root as well, which open() would not stop).
    ASSERT_EQ(::chmod(list.Path().c_str(), 0444), 0);
    EXPECT_EQ(list.Save(kNew).status, SaveStatus::Held);
    EXPECT_EQ(ReadAll(list.Path()), before);
    ASSERT_EQ(::chmod(list.Path().c_str(), 0644), 0);

    // Locked by another holder: flock locks belong to the open file, so a
    // second descriptor stands for another process.
    int other = ::open(list.Path().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(list.Save(kNew).status, SaveStatus::Held);
    EXPECT_EQ(ReadAll(list.Path()), before);
    ::close(other);

    EXPECT_EQ(list.Save(kNew).status, SaveStatus::Written);
    EXPECT_EQ(ReadAll(list.Path()), "/m/a.mp3\r\n/歌/b.wma\r\n");

    // A folder in the file's place cannot be opened for writing either.
    SavedList folder(dir.File("sub/plimo.log"));
    std::filesystem::create_directories(folder.Path());
    EXPECT_EQ(folder.Save(kNew).status, SaveStatus::Held);
}

TEST(SavedList, KeepsTheFilesPermissions) {
    TempDir dir;
    SavedList list(dir.File("plimo.log"));
    ASSERT_EQ(list.Save(kOld).status, SaveStatus::Written);
    ASSERT_EQ(::chmod(list.Path().c_str(), 0640), 0);
    ASSERT_EQ(list.Save(kNew).status, SaveStatus::Written);
    struct stat st {};
    ASSERT_EQ(::stat(list.Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A list that could be read only in part (a NUL byte) or not at all (over the
// size or line bounds) is kept beside itself before the first save replaces
// it, and the user is told where; starting again makes no second copy.
TEST(SavedListStart, ListReadOnlyInPartIsKeptAsideBeforeItIsReplaced) {
    TempDir dir;
    const std::string path = dir.File("plimo.log");
    struct Row {
        const char* what;
        std::function<void()> write;
        std::vector<std::string> lines;
    } rows[] = {
        {"NUL byte",
         [&] { dir.Write("plimo.log", std::string("/a.mp3\r\n\0/b.mp3\r\n", 17)); },
         {"/a.mp3"}},
        {"too many lines",
         [&] { dir.Write("plimo.log", std::string(kMaxListLines + 1, '\n')); },
         {}},
        {"too large",
         [&] {
             dir.Write("plimo.log", "");
             std::filesystem::resize_file(path, kMaxListFileBytes + 1);
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::filesystem::remove(path + ".unread");
        row.write();
        const auto before = std::filesystem::file_size(path);
        for (int start = 0; start < 2; ++start) {
            SavedList list(path);
            const SavedListStart s = list.LoadAtStart();
            EXPECT_EQ(s.read.lines, row.lines);
            EXPECT_EQ(s.keptAside, path + ".unread");
            EXPECT_EQ(s.notice, "原文件已保存为：" + path + ".unread");
            EXPECT_FALSE(s.noticeTitle.empty());
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".unread-2"));

        SavedList list(path);
        list.LoadAtStart();
        ASSERT_EQ(list.Save(kNew).status, SaveStatus::Written);
        EXPECT_EQ(std::filesystem::file_size(path + ".unread"), before);
        const SavedListStart again = SavedList(path).LoadAtStart();
        EXPECT_EQ(again.read.lines, kNew);
        EXPECT_TRUE(again.notice.empty());
    }
}

// Where no copy can be kept, the list is never written over.
TEST(SavedListStart, ListThatCannotBeKeptAsideIsNeverSavedOver) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "plimo.log");  // unreadable as a list
    SavedList list(dir.File("plimo.log"));
    const SavedListStart s = list.LoadAtStart();
    EXPECT_EQ(s.read.status, ListReadStatus::Failed);
    EXPECT_TRUE(s.keptAside.empty());
    EXPECT_NE(s.notice.find("列表不会自动保存"), std::string::npos);
    EXPECT_EQ(list.Save(kNew).status, SaveStatus::Held);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "plimo.log"));
}

// Saves cut short leave their temporary file; the next start removes ours,
// beside the list and beside a linked list's target, and nothing else.
TEST(SavedListStart, StaleTemporariesOfOurSavesAreRemoved) {
    TempDir dir;
    dir.Write("real/list.txt", "/a.mp3\r\n");
    std::filesystem::create_symlink(dir.File("real/list.txt"), dir.path() / "plimo.log");
    dir.Write(".plimo.log.Ab12Cd", "cut");
    dir.Write("real/.plimo.log.x9Y8z7", "cut");
    for (const char* keep : {".plimo.log.short", ".plimo.log.toolong1", "other.txt"})
        dir.Write(keep, "");
    std::filesystem::create_symlink(dir.File("other.txt"), dir.path() / ".plimo.log.Link00");

    const SavedListStart s = SavedList(dir.File("plimo.log")).LoadAtStart();
    EXPECT_EQ(s.read.lines, std::vector<std::string>{"/a.mp3"});
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(FolderNames(dir.path())),
              sorted({".plimo.log.Link00", ".plimo.log.short", ".plimo.log.toolong1", "other.txt",
                      "plimo.log", "real"}));
    EXPECT_EQ(FolderNames(dir.path() / "real"), std::vector<std::string>{"list.txt"});
}

// A linked list is saved through the link: the target is replaced in its own
// folder and the link stays (a dangling link gets its target).
TEST(SavedList, SavesThroughALink) {
    TempDir dir;
    dir.Write("real/list.txt", "/old.mp3\r\n");
    std::filesystem::create_symlink("real/list.txt", dir.path() / "plimo.log");
    std::filesystem::create_symlink(dir.File("real/none.txt"), dir.path() / "dangling.log");
    for (const char* name : {"plimo.log", "dangling.log"}) {
        SCOPED_TRACE(name);
        SavedList list(dir.File(name));
        ASSERT_EQ(list.Save(kNew).status, SaveStatus::Written);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / name));
        EXPECT_EQ(list.Load().lines, kNew);
    }
    EXPECT_EQ(ReadAll(dir.File("real/list.txt")), "/m/a.mp3\r\n/歌/b.wma\r\n");
    EXPECT_EQ(ReadAll(dir.File("real/none.txt")), "/m/a.mp3\r\n/歌/b.wma\r\n");
    EXPECT_EQ(FolderNames(dir.path() / "real").size(), 2u);  // no temporary left
}

// The list beside a program whose folder cannot be written is read while the
// data folder has none, and never written; saves go to the data folder.
TEST(SavedListStart, ListBesideAReadOnlyProgramIsReadUntilTheDataFolderHasOne) {
    TempDir dir;
    const std::string program = dir.Write("program/plimo.log", "/p/a.mp3\r\n");
    const std::string data = dir.File("data/sonari/plimo.log");
    SavedList list(data, program);
    const SavedListStart s = list.LoadAtStart();
    ASSERT_TRUE(s.read.Ok());
    EXPECT_EQ(s.read.lines, std::vector<std::string>{"/p/a.mp3"});
    EXPECT_TRUE(s.notice.empty());
    ASSERT_EQ(list.Save(kNew).status, SaveStatus::Written);
    EXPECT_EQ(ReadAll(program), "/p/a.mp3\r\n");
    EXPECT_EQ(SavedList(data, program).LoadAtStart().read.lines, kNew);
}

}  // namespace
}  // namespace sonari
