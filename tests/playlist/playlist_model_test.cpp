/*
 * Checks how a full path splits at its last slash into folder and name, how display titles are cut
 * by character count, and that the model orders rows by name alone under a locale collation. It
 * also covers how single adds signal rows while bulk adds reset, and how a bulk add reports where
 * a followed row ends up. Finally it checks lookup and removal bounds, and that invalid UTF-8 is
 * shown replaced but kept byte for byte. Signals records a model's notifications so each test can
 * check what a change emitted.
 */
#include "playlist/playlist_model.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sonari {
namespace {

// Names lists every entry's name in row order.
std::vector<std::string> Names(const PlaylistModel& m) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(m.Count()));
    for (int i = 0; i < m.Count(); ++i)
        out.push_back(m.EntryAt(i).Name);
    return out;
}

// Paths returns the model's full paths in row order.
std::vector<std::string> Paths(const PlaylistModel& m) {
    return m.FullPaths();
}

// Counts a model's signals and remembers the first row of each row signal.
struct Signals {
    // Each lambda captures `this`, so a Signals object must keep its address and outlive any
    // emission from the connected model.
    explicit Signals(PlaylistModel& m) {
        QObject::connect(
            &m, &QAbstractItemModel::rowsInserted,
            [this](const QModelIndex&, int first, int) { insertedAt.push_back(first); });
        QObject::connect(
            &m, &QAbstractItemModel::rowsRemoved,
            [this](const QModelIndex&, int first, int) { removedAt.push_back(first); });
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&m, &PlaylistModel::Changed, [this] { ++changed; });
    }
    std::vector<int> insertedAt, removedAt;
    int resets = 0, changed = 0;
};

// Each path splits after its last '/': the folder keeps that slash, the name is the rest, and
// FullPath() rejoins them into the exact input. A trailing slash gives an empty name, and no slash
// gives an empty folder.
TEST(PlaylistEntry, SplitTable) {
    struct {
        const char* path;
        const char* folder;
        const char* name;
    } rows[] = {
        {"/music/a.mp3", "/music/", "a.mp3"},
        {"/music/live/", "/music/live/", ""},
        {"a.mp3", "", "a.mp3"},
        {"", "", ""},
        {"/m/#EXTINF:120,Title", "/m/", "#EXTINF:120,Title"},  // colon is part of a name
        {"D:\\Music\\a.mp3", "", "D:\\Music\\a.mp3"},          // so is a backslash
        {"music/a.mp3", "music/", "a.mp3"},
        {"/a.mp3", "/", "a.mp3"},
    };
    for (auto r : rows) {
        PlaylistEntry e = SplitFullPath(r.path);
        EXPECT_EQ(e.Folder, r.folder) << r.path;
        EXPECT_EQ(e.Name, r.name) << r.path;
        EXPECT_EQ(e.FullPath(), r.path);
    }
}

// DisplayTitle drops the last four characters, whatever they are. "歌曲名字" becomes "", "ab歌曲名字"
// keeps "ab", and three-character "mp3" gives "". Each invalid byte counts as one character, so
// "x\xff\xfe.mp3" keeps its first three bytes.
TEST(PlaylistEntry, DisplayTitleCountsCharacters) {
    struct {
        const char* name;
        const char* title;
    } rows[] = {
        {"song.mp3", "song"},
        {"歌曲.mp3", "歌曲"},
        {"a.mp3", "a"},
        {".mp3", ""},
        {"mp3", ""},
        {"", ""},
        {"歌曲名字", ""},
        {"ab歌曲名字", "ab"},
        {"x\xff\xfe.mp3", "x\xff\xfe"},  // broken bytes count one each
    };
    for (auto r : rows)
        EXPECT_EQ((PlaylistEntry{r.name, "/"}.DisplayTitle()), r.title) << r.name;
}

// Digits come first, and "10" precedes "2" on its first character. Case only separates names that
// are otherwise equal, giving a, A, b, B.
TEST(PlaylistModel, SortsByNameWithTheLocaleCollation) {
    PlaylistModel m("en_US");
    for (const char* p : {"/x/b.mp3", "/x/B.mp3", "/y/a.mp3", "/x/2.mp3", "/x/10.mp3", "/z/A.mp3"})
        m.AddEntry(p);
    EXPECT_EQ(Names(m),
              (std::vector<std::string>{"10.mp3", "2.mp3", "a.mp3", "A.mp3", "b.mp3", "B.mp3"}));
}

// The two "song.mp3" entries keep insertion order, /z before /b. Using the folder as a tiebreak
// would reverse them, yet their folder column still differs.
TEST(PlaylistModel, FolderIsNoPartOfTheOrder) {
    PlaylistModel m("en_US");
    m.AddEntry("/z/song.mp3");
    m.AddEntry("/a/zz.mp3");
    m.AddEntry("/b/song.mp3");
    EXPECT_EQ(Paths(m), (std::vector<std::string>{"/z/song.mp3", "/b/song.mp3", "/a/zz.mp3"}));
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), m.data(m.index(1, 0)).toString());
    EXPECT_NE(m.data(m.index(0, 1)).toString(), m.data(m.index(1, 1)).toString());
}

// Each add returns the row it landed in: "b" at 0, then "a" before it at 0, then "c" after both at
// 2. Each add emits one rowsInserted at that row and one Changed.
TEST(PlaylistModel, AddEntryReturnsPositionAndSignalsOneRow) {
    PlaylistModel m("en_US");
    Signals sig(m);
    EXPECT_EQ(m.AddEntry("/m/b.mp3"), 0);
    EXPECT_EQ(m.AddEntry("/m/a.mp3"), 0);
    EXPECT_EQ(m.AddEntry("/m/c.mp3"), 2);
    EXPECT_EQ(sig.insertedAt, (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(sig.changed, 3);
}

// Random names with duplicates, Chinese and Latin, in random folders.
std::vector<std::string> RandomPaths(std::mt19937& rng, int n) {
    const char* parts[] = {"a", "B", "歌", "曲", "10", "2", "z", "Ä", " ", "-"};
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        std::string name;
        for (int k = 0; k < 1 + static_cast<int>(rng() % 3); ++k)
            name += parts[rng() % 10];
        out.push_back("/f" + std::to_string(rng() % 5) + "/" + name + ".mp3");
    }
    return out;
}

// Two bulk adds must give the order of 800 single adds, ties included. Each AddEntries call here
// emits one reset and one Changed and no rowsInserted.
TEST(PlaylistModel, BulkAddEqualsAddingOneByOne) {
    std::mt19937 rng(7);
    std::vector<std::string> first = RandomPaths(rng, 300);
    std::vector<std::string> second = RandomPaths(rng, 500);

    PlaylistModel single("en_US");
    for (const auto& p : first)
        single.AddEntry(p);
    for (const auto& p : second)
        single.AddEntry(p);

    PlaylistModel bulk("en_US");
    Signals sig(bulk);
    bulk.AddEntries(first);
    bulk.AddEntries(second);
    EXPECT_EQ(Paths(bulk), Paths(single));
    EXPECT_EQ(sig.resets, 2);
    EXPECT_TRUE(sig.insertedAt.empty());
    EXPECT_EQ(sig.changed, 2);

    // Paths handed over (each given back once its entry is made) too.
    PlaylistModel handed("en_US");
    handed.AddEntries(std::vector<std::string>(first));
    handed.AddEntries(std::vector<std::string>(second));
    EXPECT_EQ(Paths(handed), Paths(single));

    // A few paths go in row by row, with the same result.
    PlaylistModel small("en_US");
    small.AddEntries(first);
    small.AddEntries(second);
    std::vector<std::string> few = {"/q/a.mp3", "/q/歌.mp3", "/q/0.mp3"};
    small.AddEntries(few);
    for (const auto& p : few)
        single.AddEntry(p);
    EXPECT_EQ(Paths(small), Paths(single));
}

// The second argument of AddEntries names a row to follow, and the result is where that same entry
// ends up. Duplicates share a path, so identity is checked by counting equal paths before it. That
// count must not change, which means new equal paths land after the tracked one.
TEST(PlaylistModel, BulkAddTracksARow) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 20; ++trial) {
        PlaylistModel m("en_US");
        m.AddEntries(RandomPaths(rng, 40));
        int row = static_cast<int>(rng() % 40);
        std::string kept = m.EntryAt(row).FullPath();
        // The tracked entry is told apart from its duplicates by position:
        // count the equal paths before it.
        int sameBefore = 0;
        for (int i = 0; i < row; ++i)
            sameBefore += m.EntryAt(i).FullPath() == kept;
        int moved = m.AddEntries(RandomPaths(rng, 1 + static_cast<int>(rng() % 60)), row);
        ASSERT_EQ(m.EntryAt(moved).FullPath(), kept);
        int sameBeforeNow = 0;
        for (int i = 0; i < moved; ++i)
            sameBeforeNow += m.EntryAt(i).FullPath() == kept;
        EXPECT_EQ(sameBeforeNow, sameBefore);
    }
    PlaylistModel empty("en_US");
    // On an empty model, following row -1 tracks nothing and returns -1.
    EXPECT_EQ(empty.AddEntries({"/a.mp3"}, -1), -1);
}

// Lookup returns the first row whose path is exactly equal: case, length and a trailing space all
// matter. The names sort x, x, x, y, so "/a/x.mp3" is found at 0, ahead of its duplicate at 2.
TEST(PlaylistModel, RemoveClearAndFind) {
    PlaylistModel m("en_US");
    m.AddEntries({"/a/x.mp3", "/b/x.mp3", "/a/y.mp3", "/a/x.mp3"});
    EXPECT_EQ(m.IndexOfFullPath("/b/x.mp3"), 1);
    EXPECT_EQ(m.IndexOfFullPath("/a/x.mp3"), 0);
    EXPECT_EQ(m.IndexOfFullPath("/A/x.mp3"), -1);
    EXPECT_EQ(m.IndexOfFullPath("/a/x.mp"), -1);
    EXPECT_EQ(m.IndexOfFullPath("/a/x.mp3 "), -1);

    Signals sig(m);
    m.RemoveAt(0);
    EXPECT_EQ(sig.removedAt, std::vector<int>{0});
    EXPECT_EQ(Paths(m), (std::vector<std::string>{"/b/x.mp3", "/a/x.mp3", "/a/y.mp3"}));
    m.RemoveAt(3);  // out of range: nothing
    m.RemoveAt(-1);
    EXPECT_EQ(m.Count(), 3);
    m.Clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.IndexOfFullPath("/b/x.mp3"), -1);
}

// The Chinese path is found by lookup because the test does not fix the two rows' order. Invalid
// bytes show U+FFFD in the name column, while EntryAt still returns the original bytes.
TEST(PlaylistModel, ShowsUtf8AndKeepsBrokenBytes) {
    PlaylistModel m("en_US");
    const std::string broken = "/m\xff/\xb8\xe8.mp3";  // GBK bytes, not UTF-8
    m.AddEntry(broken);
    m.AddEntry("/音乐/歌曲.mp3");
    ASSERT_EQ(m.columnCount(), 2);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("歌曲名"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("路径"));
    int chinese = m.IndexOfFullPath("/音乐/歌曲.mp3");
    EXPECT_EQ(m.data(m.index(chinese, 0)).toString(), QStringLiteral("歌曲.mp3"));
    EXPECT_EQ(m.data(m.index(chinese, 1)).toString(), QStringLiteral("/音乐/"));
    // There are only rows 0 and 1, so 1 - chinese is the other row.
    int other = 1 - chinese;
    EXPECT_TRUE(m.data(m.index(other, 0)).toString().contains(QChar(0xFFFD)));
    EXPECT_EQ(m.EntryAt(other).FullPath(), broken);
}

}  // namespace
}  // namespace sonari
