#include "playlist/saved_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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
    } rows[] = {
        {{"/opt/sonari", true, "/x/data", "/home/u"}, "/opt/sonari/plimo.log"},
        {{"/opt/sonari/", true, "", "/home/u"}, "/opt/sonari/plimo.log"},
        {{"/usr/bin", false, "/x/data", "/home/u"}, "/x/data/sonari/plimo.log"},
        {{"/usr/bin", false, "", "/home/u"}, "/home/u/.local/share/sonari/plimo.log"},
        {{"/usr/bin", false, "relative/data", "/home/u"}, "/home/u/.local/share/sonari/plimo.log"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ChooseSavedListPath(r.places), r.path);
    EXPECT_TRUE(DefaultSavedListPath().ends_with("/plimo.log"));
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

}  // namespace
}  // namespace sonari
