// The adders on the real model with scripted dialogs and recorded reactions.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/fake/fake_dialogs.h"
#include "playlist/adders.h"
#include "playlist/playlist_model.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

// Display names in model order; the tests below show the model keeps entries sorted by name, not
// in the order they were added.
std::vector<std::string> Names(const PlaylistModel& model) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(model.Count()));
    for (int i = 0; i < model.Count(); ++i)
        names.push_back(model.EntryAt(i).Name);
    return names;
}

std::vector<std::string> FullPaths(const PlaylistModel& model) {
    return model.FullPaths();
}

class AddersTest : public ::testing::Test {
  protected:
    // gtest builds the fixture anew for every test, so each test starts with an empty model,
    // unscripted dialogs and its own temporary folder.
    PlaylistModel model{"en_US"};
    FakeDialogs dialogs;
    test::TempDir dir;
};

// --- Files dialog -----------------------------------------------------------

struct FilesRecord {
    // Indices given to the select hook, in call order.
    std::vector<int> selected;
    int focused = 0;
    int enabled = 0;
    // The first hook is left null; the other three record selection, focus and enabling.
    AddFilesHooks Hooks() {
        return AddFilesHooks{nullptr, [this](int i) { selected.push_back(i); },
                             [this] { ++focused; }, [this] { ++enabled; }};
    }
};

TEST_F(AddersTest, FilesDialogOffersTheFourFiltersAndSeveralExistingFiles) {
    FilesRecord record;
    // No answer is queued, so the fake dialog acts as cancelled: nothing is added and no hook
    // runs.
    EXPECT_EQ(AddMediaFiles(model, dialogs, record.Hooks()), AddFilesResult::Cancelled);
    ASSERT_EQ(dialogs.OpenFilesCalls().size(), 1u);
    const OpenFileOptions& options = dialogs.OpenFilesCalls()[0].options;
    EXPECT_TRUE(options.multiple);
    EXPECT_TRUE(options.mustExist);
    EXPECT_TRUE(options.title.isEmpty());
    ASSERT_EQ(options.filters.size(), 4u);
    // The MP3 pattern is upper case while the others are lower case, and the last filter joins all
    // three patterns.
    const std::vector<std::pair<QString, std::vector<QString>>> expected = {
        {"MP3文件(*.mp3)", {"*.MP3"}},
        {"WMA文件(*.wma)", {"*.wma"}},
        {"WAV音频文件(*.wav)", {"*.wav"}},
        {"所有支持的格式(Mp3/wma/wav)", {"*.MP3", "*.wma", "*.wav"}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(options.filters[i].label, expected[i].first);
        EXPECT_EQ(options.filters[i].patterns, expected[i].second);
    }
    EXPECT_TRUE(record.selected.empty());
    EXPECT_EQ(record.enabled, 0);
    EXPECT_EQ(model.Count(), 0);
}

TEST_F(AddersTest, FirstChosenFileAlreadyListedAddsNothingAndSelectsIt) {
    model.AddEntry("/m/c.mp3");
    model.AddEntry("/m/a.mp3");
    FilesRecord record;
    // Only the first chosen file is checked against the list: a.mp3 is already listed, so b.mp3 is
    // not added either.
    dialogs.QueueOpenFiles({"/m/a.mp3", "/m/b.mp3"});
    EXPECT_EQ(AddMediaFiles(model, dialogs, record.Hooks()), AddFilesResult::AlreadyListed);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"a.mp3", "c.mp3"}));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "已存在于播放列表中！");
    EXPECT_EQ(dialogs.Messages()[0].caption, "提示");
    EXPECT_EQ(dialogs.Messages()[0].icon, MessageIcon::Information);
    // a.mp3 sorts ahead of c.mp3, so index 0 is the listed file that gets selected.
    EXPECT_EQ(record.selected, (std::vector<int>{0}));
    EXPECT_EQ(record.focused, 1);
    EXPECT_EQ(record.enabled, 0);
}

TEST_F(AddersTest, ListedFileNotFirstIsAddedAgainAndTheFirstEntrySelected) {
    model.AddEntry("/m/a.mp3");
    FilesRecord record;
    // The listed file comes second here, so both files are added and a.mp3 then appears twice.
    dialogs.QueueOpenFiles({"/m/b.mp3", "/m/a.mp3"});
    EXPECT_EQ(AddMediaFiles(model, dialogs, record.Hooks()), AddFilesResult::Added);
    EXPECT_EQ(FullPaths(model), (std::vector<std::string>{"/m/a.mp3", "/m/a.mp3", "/m/b.mp3"}));
    EXPECT_TRUE(dialogs.Messages().empty());
    // The model's first entry is selected, not the new file, and the enable hook runs once.
    EXPECT_EQ(record.selected, (std::vector<int>{0}));
    EXPECT_EQ(record.enabled, 1);
}

TEST_F(AddersTest, DuplicateCheckIsExactBytes) {
    model.AddEntry("/Music/a.mp3");
    FilesRecord record;
    // The path differs only in letter case, so it counts as a new file.
    dialogs.QueueOpenFiles({"/music/a.mp3"});
    EXPECT_EQ(AddMediaFiles(model, dialogs, record.Hooks()), AddFilesResult::Added);
    EXPECT_EQ(model.Count(), 2);
}

// --- Folder scan ------------------------------------------------------------

TEST_F(AddersTest, FolderAddsMp3OfAnyCaseWithSubfolders) {
    // Empty files are enough because the scan goes by name.
    for (const char* name : {"x.MP3", "y.mp3", "z.wma", "sub/w.mp3"})
        dir.Write(name, "");
    dialogs.QueueFolder(dir.path().string());
    int pumps = 0;
    // Returns how many were added: the three .mp3 names of either case match and z.wma does not.
    EXPECT_EQ(AddMediaFolder(model, dialogs, nullptr, [&] { ++pumps; }), 3u);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"w.mp3", "x.MP3", "y.mp3"}));
    // Folder holds the directory with a trailing slash.
    EXPECT_EQ(model.EntryAt(0).Folder, (dir.path() / "sub").string() + "/");
    EXPECT_GE(pumps, 5) << "once per directory entry";
    ASSERT_EQ(dialogs.FolderCalls().size(), 1u);
    EXPECT_EQ(dialogs.FolderCalls()[0].title, "请选择目录");
}

TEST_F(AddersTest, FolderKeepsTheSelectedEntrySelected) {
    model.AddEntry("/m/m.mp3");
    model.AddEntry("/m/z.mp3");
    // Forty names a0 to a39 all sort ahead of m.mp3, so its index moves from 0 to 40 and the
    // selection hooks must follow it.
    for (int i = 0; i < 40; ++i)
        dir.Write("f/a" + std::to_string(i) + ".mp3", "");
    dialogs.QueueFolder(dir.File("f"));
    int current = 0;  // m.mp3
    const SelectionHooks selection{[&] { return current; }, [&](int i) { current = i; }};
    // {} leaves the pump hook empty.
    EXPECT_EQ(AddMediaFolder(model, dialogs, nullptr, {}, selection), 40u);
    EXPECT_EQ(model.EntryAt(current).Name, "m.mp3");
}

TEST_F(AddersTest, FolderCancelledOrUnreadableAddsNothingSilently) {
    // The first call is cancelled and the second picks a missing folder; neither adds an entry or
    // shows a message.
    dialogs.QueueFolder(std::nullopt);
    dialogs.QueueFolder(dir.File("missing"));
    EXPECT_EQ(AddMediaFolder(model, dialogs, nullptr, {}), 0u);
    EXPECT_EQ(AddMediaFolder(model, dialogs, nullptr, {}), 0u);
    EXPECT_EQ(model.Count(), 0);
    EXPECT_TRUE(dialogs.Messages().empty());
}

// --- Drop -------------------------------------------------------------------

struct DropRecord {
    std::vector<std::string> played;
    std::vector<QString> reports;
    std::vector<std::string> unplayable;
    DropHooks Hooks() {
        // Records every path it is asked to play and reports failure only for paths listed in
        // unplayable.
        return DropHooks{[this](const std::string& path) {
                             played.push_back(path);
                             return std::find(unplayable.begin(), unplayable.end(), path) ==
                                    unplayable.end();
                         },
                         [this](const QString& text) { reports.push_back(text); }};
    }
};

TEST_F(AddersTest, DropStopsAtTheFirstRefusedItem) {
    struct Case {
        const char* what;
        std::vector<std::string> dropped;
        std::vector<std::string> played;
        int reports;
    } cases[] = {
        {"unsupported in the middle", {"/d/a.mp3", "/d/b.txt", "/d/c.mp3"}, {"/d/a.mp3"}, 1},
        {"extension is case-sensitive", {"/d/song.MP3"}, {}, 1},
        {"mp2 is accepted", {"/d/song.mp2"}, {"/d/song.mp2"}, 0},
        {"all four", {"/d/1.wav", "/d/2.wma", "/d/3.mp3"}, {"/d/1.wav", "/d/2.wma", "/d/3.mp3"}, 0},
        {"a folder", {dir.path().string() + "/Music"}, {}, 1},
        {"a point in the folder only", {"/d/x.mp3/readme"}, {}, 1},
    };
    // Each case gets a fresh model so counts do not carry over from one case to the next.
    for (const Case& c : cases) {
        PlaylistModel list{"en_US"};
        DropRecord record;
        // The count is how many items reached play: an unsupported item ends the drop, so c.mp3
        // after b.txt is never tried.
        EXPECT_EQ(DropFiles(list, c.dropped, record.Hooks()), c.played.size()) << c.what;
        EXPECT_EQ(record.played, c.played) << c.what;
        EXPECT_EQ(list.Count(), static_cast<int>(c.played.size())) << c.what;
        ASSERT_EQ(static_cast<int>(record.reports.size()), c.reports) << c.what;
        for (const QString& r : record.reports)
            EXPECT_EQ(r, "不支持播放此类文件！");
    }
}

TEST_F(AddersTest, DroppedFileTheDeviceCannotOpenIsReportedAndStaysListed) {
    DropRecord record;
    record.unplayable = {"/d/broken.mp3"};
    // A play failure does not end the drop: both files are listed and counted, and the failure is
    // reported once.
    EXPECT_EQ(DropFiles(model, {"/d/broken.mp3", "/d/good.mp3"}, record.Hooks()), 2u);
    EXPECT_EQ(record.played, (std::vector<std::string>{"/d/broken.mp3", "/d/good.mp3"}));
    EXPECT_EQ(record.reports.size(), 1u);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"broken.mp3", "good.mp3"}));
}

TEST_F(AddersTest, UriListGivesLocalFilesOnlyInOrder) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/d/b.mp3"), QUrl("https://example.org/x.mp3"),
                  QUrl::fromLocalFile("/d/歌 a.mp3")});
    // The web URL is left out, while order and a name with spaces and non-ASCII letters are kept.
    EXPECT_EQ(DroppedLocalFiles(data), (std::vector<std::string>{"/d/b.mp3", "/d/歌 a.mp3"}));
    QList<QUrl> many;
    // 10005 URLs, so the result is cut to kMaxDroppedFiles.
    for (int i = 0; i < 10005; ++i)
        many.push_back(QUrl::fromLocalFile("/d/f.mp3"));
    data.setUrls(many);
    EXPECT_EQ(DroppedLocalFiles(data).size(), kMaxDroppedFiles);
}

// --- List file --------------------------------------------------------------

TEST_F(AddersTest, ListDialogHasTheOneFilterAndNeedNotExist) {
    // Nothing is queued, so chosen is false and the error stays empty.
    const LoadListResult result = LoadListFile(model, dialogs, nullptr);
    EXPECT_FALSE(result.chosen);
    EXPECT_TRUE(result.error.empty());
    ASSERT_EQ(dialogs.OpenFilesCalls().size(), 1u);
    const OpenFileOptions& options = dialogs.OpenFilesCalls()[0].options;
    EXPECT_FALSE(options.multiple);
    // Unlike the media dialog, this one does not require the chosen file to exist.
    EXPECT_FALSE(options.mustExist);
    ASSERT_EQ(options.filters.size(), 1u);
    EXPECT_EQ(options.filters[0].label, "播放列表(*.m3u/m3u8/ini)");
    EXPECT_EQ(options.filters[0].patterns, (std::vector<QString>{"*.m3u", "*.m3u8", "*.ini"}));
}

TEST_F(AddersTest, ListLinesAreAppendedAsEntriesUpToANul) {
    model.AddEntry("/m/old.mp3");
    dialogs.QueueOpenFiles(
        {dir.Write("l.m3u", std::string("#EXTM3U\r\n/m/b.mp3\n\r/m/a.mp3\0/m/c.mp3\r\n", 38))});
    const LoadListResult result = LoadListFile(model, dialogs, nullptr);
    EXPECT_TRUE(result.error.empty());
    // The LF and then the CR after b.mp3 end two lines, the second of them empty, so four entries
    // are added, one with an empty path.
    EXPECT_EQ(result.added, 4u);
    EXPECT_EQ(FullPaths(model),
              (std::vector<std::string>{"", "#EXTM3U", "/m/a.mp3", "/m/b.mp3", "/m/old.mp3"}));
}

TEST_F(AddersTest, ListOfRandomBytesLoadsWithoutHarm) {
    std::mt19937 random(42);
    std::string bytes(std::size_t{64} * 1024, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() % 255 + 1);  // no NUL
    dialogs.QueueOpenFiles({dir.Write("noise.ini", bytes)});
    const LoadListResult result = LoadListFile(model, dialogs, nullptr);
    EXPECT_TRUE(result.error.empty());
    // 64 KiB of random bytes hold hundreds of CR and LF bytes, so well over 100 lines come out.
    EXPECT_GT(result.added, 100u);
    // Every line read becomes one entry.
    EXPECT_EQ(model.Count(), static_cast<int>(result.added));
}

TEST_F(AddersTest, UnreadableListGivesAReadableErrorAndAddsNothing) {
    // A folder with a list file's name, so it fails for a different reason than the missing file
    // does.
    std::filesystem::create_directory(dir.path() / "folder.m3u");
    for (const std::string& path : {dir.File("missing.m3u"), dir.File("folder.m3u")}) {
        dialogs.QueueOpenFiles({path});
        const LoadListResult result = LoadListFile(model, dialogs, nullptr);
        // chosen is true because the dialog returned a path, even though reading it failed.
        EXPECT_TRUE(result.chosen);
        EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
        EXPECT_EQ(result.added, 0u);
        EXPECT_EQ(model.Count(), 0);
    }
}

}  // namespace
}  // namespace sonari
