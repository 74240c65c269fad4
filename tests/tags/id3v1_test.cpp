/*
 * Tests the ID3v1 tag class: reading the 128-byte trailer at the end of a file, trimming and
 * cutting on assignment, building and writing trailers, stripping, version detection and the genre
 * name table. Most tests write audio bytes plus a fixture-built trailer into a temporary folder,
 * then check the accessors or the file's bytes. A failed read resets the tag to its defaults
 * (empty text, track 0, genre 255, version 1). Writes and strips change only the file and leave
 * the in-memory fields as they were.
 */
#include "tags/id3v1.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "trailer_fixture.h"

namespace sonari {
namespace {

using test::kAudio;
using test::MakeTrailer;
using test::ReadAll;
using test::TempDir;
using test::TrailerSlots;

// One row of the read table: the trailer slots to write, then what HasTag, Version, Title,
// Comment, Track and GenreIndex must return after the read.
struct ReadCase {
    const char* name;
    TrailerSlots trailer;
    bool hasTag;
    int version;
    std::string title, comment;
    int track, genre;
};

// Example, "space then letter": the comment is 28 letters plus " Q", so byte 125 is a space and
// byte 126 is 'Q'. That reads as version 2, with the comment cut to 28 bytes and track 81, the
// code of 'Q'.
TEST(Id3v1Read, TrailerTable) {
    // Fills the whole comment slot (bytes 97 to 126), so bytes 125 and 126 hold letters and the
    // reader keeps all 30 bytes as v1.0 text.
    const std::string c30 = "abcdefghijklmnopqrstuvwxyz0123";  // 30 bytes
    const ReadCase cases[] = {
        {"lower-case magic is no tag", {.magic = "tag", .title = "x"}, false, 1, "", "", 0, 255},
        {"zero then 7: v1.1",
         {.comment = "note", .mark = 0, .track = 7},
         true,
         2,
         "",
         "note",
         7,
         255},
        {"space then letter: v1.1, comment cut to 28",
         {.comment = c30.substr(0, 28) + " Q"},
         true,
         2,
         "",
         c30.substr(0, 28),
         'Q',
         255},
        {"both zero: v1.0, 30-byte comment trimmed",
         {.comment = "tail  ", .mark = 0, .track = 0},
         true,
         1,
         "",
         "tail",
         0,
         255},
        {"full 30-byte comment v1.0", {.comment = c30}, true, 1, "", c30, 0, 255},
        {"letters then spaces and zeros", {.title = "ABCD     "}, true, 1, "ABCD", "", 0, 255},
        {"inner zero byte kept",
         {.title = std::string("AB\0CD", 5)},
         true,
         1,
         std::string("AB\0CD", 5),
         "",
         0,
         255},
        {"genre beyond the table kept", {.genre = 200}, true, 1, "", "", 0, 200},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.Write("song.mp3", kAudio + MakeTrailer(c.trailer));
        TID3v1 tag;
        // A stale title before each read shows that a read replaces earlier state, even when no
        // tag is found.
        tag.SetTitle("stale");
        // ReadTagFrom returns true on every row, including the one without "TAG" magic; only
        // HasTag tells whether a tag was there.
        ASSERT_TRUE(tag.ReadTagFrom(path));
        EXPECT_EQ(tag.HasTag(), c.hasTag);
        EXPECT_EQ(tag.Version(), c.version);
        EXPECT_EQ(tag.Title(), c.title);
        EXPECT_EQ(tag.Comment(), c.comment);
        EXPECT_EQ(tag.Track(), c.track);
        EXPECT_EQ(tag.GenreIndex(), c.genre);
    }
}

// Trimming removes trailing spaces, zero padding and control bytes 0x01 to 0x1f, so "T\x01\x1f "
// becomes "T". Non-ASCII bytes come back unconverted.
TEST(Id3v1Read, AllSlotsAndTrimOfEveryControlByte) {
    TempDir dir;
    std::string path = dir.Write(
        "a.mp3", kAudio + MakeTrailer({.title = "T\x01\x1f ",
                                       .artist = "Ar",
                                       .album = "\xb8\xe8\xca\xd6",  // GBK bytes, kept raw
                                       .year = "1999"}));
    TID3v1 tag;
    ASSERT_TRUE(tag.ReadTagFrom(path));
    EXPECT_EQ(tag.Title(), "T");
    EXPECT_EQ(tag.Artist(), "Ar");
    EXPECT_EQ(tag.Album(), "\xb8\xe8\xca\xd6");
    EXPECT_EQ(tag.Year(), "1999");
}

// A file shorter than 128 bytes, a missing path and a directory all fail the read, and the fields
// set before it return to their defaults.
TEST(Id3v1Read, FailuresLeaveDefaults) {
    TempDir dir;
    std::string shortFile = dir.Write("short.mp3", std::string(100, 'T'));
    std::string missing = dir.File("missing.mp3");
    for (const std::string& path : {shortFile, missing, dir.path().string()}) {
        SCOPED_TRACE(path);
        TID3v1 tag;
        tag.SetArtist("x");
        tag.SetTrack(3);
        EXPECT_FALSE(tag.ReadTagFrom(path));
        EXPECT_FALSE(tag.HasTag());
        EXPECT_EQ(tag.Artist(), "");
        EXPECT_EQ(tag.Track(), 0);
        EXPECT_EQ(tag.GenreIndex(), 255);
        EXPECT_EQ(tag.Version(), 1);
    }
    // A failed read must not create the file it was asked to open.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// Setters trim trailing spaces and zero bytes, then cut to the slot width: 30 bytes for text and 4
// for the year. "1999 " trims to "1999" and "19999" is cut to "1999".
TEST(Id3v1Fields, AssignmentTrimsThenCuts) {
    TID3v1 tag;
    tag.SetTitle(std::string(40, 'x'));
    EXPECT_EQ(tag.Title(), std::string(30, 'x'));
    tag.SetYear("1999 ");
    EXPECT_EQ(tag.Year(), "1999");
    tag.SetYear("19999");
    EXPECT_EQ(tag.Year(), "1999");
    // Trimming runs before the cut: the kept 30 bytes may end in a space.
    tag.SetComment(std::string(29, 'c') + " d");
    EXPECT_EQ(tag.Comment(), std::string(29, 'c') + " ");
    tag.SetAlbum(std::string("a\0b\0\0", 5));
    // Only trailing zero bytes go; the inner zero after 'a' is kept.
    EXPECT_EQ(tag.Album(), std::string("a\0b", 3));
}

// Offset 97 is the comment slot. With track 0 the comment fills all 30 bytes. Once a track is set,
// BuildTrailer uses the v1.1 layout: 28 comment bytes, a zero at byte 125, the track at 126 and
// the genre at 127, where 255 is the unset default.
TEST(Id3v1Write, CommentAndTrackBytes) {
    const std::string c30(30, 'c');
    TID3v1 tag;
    tag.SetComment(c30);
    Id3v1Trailer t = tag.BuildTrailer();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.data()) + 97, 30), c30);

    tag.SetTrack(5);
    t = tag.BuildTrailer();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.data()) + 97, 28), c30.substr(0, 28));
    EXPECT_EQ(t[125], 0);
    EXPECT_EQ(t[126], 5);
    EXPECT_EQ(t[127], 255);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.data()), 3), "TAG");
}

// The first write appends 128 bytes to an untagged file. The second overwrites that trailer in
// place, so the size stays at audio plus 128 and the audio bytes are untouched. Track 9 makes the
// read-back version 2.
TEST(Id3v1Write, AppendsOnceThenKeepsSizeAndRoundTrips) {
    TempDir dir;
    std::string path = dir.Write("song.mp3", kAudio);
    TID3v1 tag;
    tag.SetTitle("Title");
    tag.SetArtist("Artist");
    tag.SetGenreIndex(200);
    ASSERT_TRUE(tag.WriteTagTo(path));
    EXPECT_EQ(std::filesystem::file_size(path), kAudio.size() + 128);

    tag.SetTitle("Other");
    tag.SetTrack(9);
    ASSERT_TRUE(tag.WriteTagTo(path));
    std::string bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), kAudio.size() + 128);
    EXPECT_EQ(bytes.substr(0, kAudio.size()), kAudio);

    TID3v1 back;
    ASSERT_TRUE(back.ReadTagFrom(path));
    EXPECT_TRUE(back.HasTag());
    EXPECT_EQ(back.Version(), 2);
    EXPECT_EQ(back.Title(), "Other");
    EXPECT_EQ(back.Artist(), "Artist");
    EXPECT_EQ(back.Track(), 9);
    EXPECT_EQ(back.GenreIndex(), 200);
}

// With mode 0444 the file is read-only, yet WriteTagTo still succeeds and leaves the owner's write
// bit set.
TEST(Id3v1Write, ReadOnlyFileIsMadeWritable) {
    TempDir dir;
    std::string path = dir.Write("ro.mp3", kAudio);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    TID3v1 tag;
    tag.SetTitle("t");
    ASSERT_TRUE(tag.WriteTagTo(path));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);
    EXPECT_EQ(st.st_size, static_cast<off_t>(kAudio.size() + 128));
}

// Neither WriteTagTo nor the free functions AppendTrailer and TruncateTrailer create a missing
// file. A 100-byte file is too short for a trailer and stays byte for byte the same.
TEST(Id3v1Write, MissingOrShortFileFailsAndIsNotCreated) {
    TempDir dir;
    std::string missing = dir.File("none.mp3");
    std::string shortFile = dir.Write("short.mp3", std::string(100, 'x'));
    TID3v1 tag;
    EXPECT_FALSE(tag.WriteTagTo(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(tag.WriteTagTo(shortFile));
    EXPECT_EQ(ReadAll(shortFile), std::string(100, 'x'));
    EXPECT_FALSE(AppendTrailer(missing, tag.BuildTrailer()));
    EXPECT_FALSE(TruncateTrailer(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// Stripping an untagged file succeeds and changes nothing. A tagged file is cut back to its audio,
// and a short file fails unchanged. The in-memory title survives every call.
TEST(Id3v1Strip, Table) {
    TempDir dir;
    std::string untagged = dir.Write("plain.mp3", kAudio);
    std::string tagged = dir.Write("tagged.mp3", kAudio + MakeTrailer({.title = "x"}));
    std::string shortFile = dir.Write("short.mp3", std::string(100, 'x'));
    TID3v1 tag;
    tag.SetTitle("kept");

    EXPECT_TRUE(tag.StripTagFrom(untagged));
    EXPECT_EQ(ReadAll(untagged), kAudio);
    EXPECT_TRUE(tag.StripTagFrom(tagged));
    EXPECT_EQ(ReadAll(tagged), kAudio);
    EXPECT_FALSE(tag.StripTagFrom(shortFile));
    EXPECT_EQ(ReadAll(shortFile), std::string(100, 'x'));
    EXPECT_FALSE(tag.StripTagFrom(dir.File("missing.mp3")));
    EXPECT_EQ(tag.Title(), "kept");
}

// In these rows, version 2 needs byte 125 to be zero or a space and byte 126 to be neither zero
// nor a space; every other pair gives 1.
TEST(Id3v1Version, Detection) {
    struct {
        int mark, track, version;
    } rows[] = {{0, 7, 2}, {0, 0, 1}, {0x20, 'a', 2}, {0x20, 0x20, 1}, {'x', 0, 1}, {'x', 'y', 1}};
    for (auto r : rows) {
        // All other bytes stay zero, so only bytes 125 and 126 can affect the result.
        Id3v1Trailer t{};
        t[125] = static_cast<unsigned char>(r.mark);
        t[126] = static_cast<unsigned char>(r.track);
        EXPECT_EQ(DetectTagVersion(t), r.version) << r.mark << "," << r.track;
    }
}

TEST(Id3v1Genres, TableIsComplete) {
    // 148 names cover indexes 0 to 147. A byte past 147, such as the 200 in the read table, has no
    // name but is still kept.
    ASSERT_EQ(GenreNames.size(), 148u);
    EXPECT_EQ(GenreNames[0], "Blues");
    EXPECT_EQ(GenreNames[9], "Metal");
    EXPECT_EQ(GenreNames[79], "Hard Rock");
    EXPECT_EQ(GenreNames[80], "Folk");
    EXPECT_EQ(GenreNames[123], "A capella");
    EXPECT_EQ(GenreNames[147], "Synthpop");
    for (auto name : GenreNames)
        EXPECT_FALSE(name.empty());
}

}  // namespace
}  // namespace sonari
