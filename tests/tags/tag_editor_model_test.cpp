// The tag editor's logic: track box, genre byte, text encoding, read, save,
// remove and the playing check, on files in a temporary folder.
#include "tags/tag_editor_model.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "tags/track_number.h"
#include "trailer_fixture.h"

namespace sonari {
namespace {

using test::kAudio;
using test::kZhongWen;
using test::MakeTrailer;
using test::ReadAll;
using test::TempDir;
using test::TrailerSlots;

// Reads `path`, saves the boxes as given, returns the file afterwards.
std::string SaveBoxes(TagEditorModel& model, const std::string& path, const TagBoxes& boxes) {
    // BuildTag can throw TagTextError for text with no GBK form. A failed write is recorded as a
    // test failure, but the file's bytes are still returned.
    const TID3v1 tag = model.BuildTag(boxes);
    EXPECT_TRUE(tag.WriteTagTo(path));
    return ReadAll(path);
}

// Decimal input may have leading spaces and a plus sign. Hex takes a 0x, 0X, $, x or X prefix. Any
// other leading or trailing character, a tab, a minus sign or a bare prefix gives 0. Values in int
// range keep only their low byte: 300 gives 44, 256 gives 0 and 2147483647 gives 255. Anything
// past int range, such as 2147483648 or $FFFFFFFF, gives 0.
TEST(TrackNumber, Table) {
    const std::pair<const char*, int> cases[] = {
        {"7", 7},
        {"  7", 7},
        {"+7", 7},
        {"abc", 0},
        {"0", 0},
        {"-3", 0},
        {"", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1f", 31},
        {"x1F", 31},
        {"X1F", 31},
        {"300", 44},
        {"256", 0},
        {"7 ", 0},
        {"7a", 0},
        {"1.5", 0},
        {"- 7", 0},
        {"-0x10", 0},
        {"$", 0},
        {"0x", 0},
        {"+", 0},
        {"0x1G", 0},
        {"2147483647", 255},
        {"2147483648", 0},
        {"$FFFFFFFF", 0},
        {"99999999999999999999", 0},
        {"\xEF\xBC\x97", 0},  // a full-width 7
        {"\t7", 0},
    };
    for (const auto& [text, track] : cases)
        EXPECT_EQ(ParseTrackNumber(text), track) << '"' << text << '"';
}

// The boxes come in the order artist, title, album, year, comment, track. The GBK title bytes are
// decoded to UTF-8, and the track byte 7 is shown as "7".
TEST(TagEditorModel, ReadFillsTheBoxesAndAFailedReadEmptiesThem) {
    TempDir dir;
    const std::string tagged = dir.Write("t.mp3", kAudio + MakeTrailer({.title = kZhongWen,
                                                                        .artist = "Artist",
                                                                        .album = "Album",
                                                                        .year = "1999",
                                                                        .comment = "note",
                                                                        .mark = 0,
                                                                        .track = 7}));
    TagEditorModel model;
    EXPECT_EQ(model.Read(tagged), (TagBoxes{"Artist", "中文", "Album", "1999", "note", "7"}));

    const TagBoxes empty{"", "", "", "", "", "0"};
    for (const std::string& path :
         {dir.Write("plain.mp3", kAudio), dir.File("missing.mp3"), dir.Write("short.mp3", "abc")}) {
        EXPECT_EQ(model.Read(path), empty) << path;
        EXPECT_EQ(model.GenreByte(), 255);
    }
}

// What was read and left alone goes back byte for byte: GBK, UTF-8, bytes
// that decode to nothing sensible, an inner zero byte, leading spaces.
TEST(TagEditorModel, UntouchedBoxesWriteBackTheSameBytes) {
    TempDir dir;
    // Each trailer read and saved unchanged must reproduce the file exactly. This includes genre
    // bytes 148 and 200, which are outside the name table, and 255.
    const TrailerSlots slots[] = {
        {.title = kZhongWen,
         .artist = "  lead",
         .album = std::string("ab\0cd", 5),
         .year = "2001",
         .comment = "\xFF\xFE odd",
         .mark = 0,
         .track = 9,
         .genre = 17},
        {.title = "\xE4\xB8\xAD utf8", .comment = std::string(30, 'c'), .genre = 200},
        {.title = "x", .genre = 255},
        {.title = "y", .genre = 147},
        {.title = "z", .genre = 148},
    };
    for (const TrailerSlots& s : slots) {
        const std::string before = kAudio + MakeTrailer(s);
        const std::string path = dir.Write("a.mp3", before);
        TagEditorModel model;
        const TagBoxes boxes = model.Read(path);
        EXPECT_EQ(SaveBoxes(model, path, boxes), before) << s.title;
    }
}

// Bytes 0 to 147 map to the same list entry and any other byte maps to -1, while GenreByte keeps
// the raw byte. Choosing entry 5 builds genre 5, and choosing -1 builds 255.
TEST(TagEditorModel, GenreEntriesAndChoices) {
    TempDir dir;
    const std::pair<int, int> byteToEntry[] = {{0, 0},    {17, 17},  {147, 147},
                                               {148, -1}, {200, -1}, {255, -1}};
    TagEditorModel model;
    for (const auto& [byte, entry] : byteToEntry) {
        const auto genre = static_cast<unsigned char>(byte);
        model.Read(dir.Write("g.mp3", kAudio + MakeTrailer({.genre = genre})));
        EXPECT_EQ(model.GenreEntry(), entry) << byte;
        EXPECT_EQ(model.GenreByte(), byte);
    }
    model.ChooseGenreEntry(5);
    EXPECT_EQ(model.BuildTag({}).GenreIndex(), 5);
    model.ChooseGenreEntry(-1);  // "no genre" chosen
    EXPECT_EQ(model.BuildTag({}).GenreIndex(), 255);
}

TEST(TagEditorModel, ChangedBoxesAreTrimmedEncodedAndCutAtWholeCharacters) {
    TempDir dir;
    const std::string path = dir.Write("a.mp3", kAudio);
    TagEditorModel model;
    model.Read(path);
    // Each 歌 is 2 bytes in GBK. Sixteen of them (32 bytes) are cut to 30, that is 15 characters.
    // "a" plus fifteen is 31 bytes; a cut at 30 would split the last character, so 29 are kept.
    std::string chinese15, chinese16;
    for (int i = 0; i < 15; ++i)
        chinese15 += "歌";
    chinese16 = chinese15 + "歌";
    // Surrounding spaces, a tab and a newline are trimmed from the artist. The year " 19999" loses
    // its leading space and is then cut to 4 bytes. "0x1F" parses to 31, and € becomes the single
    // byte 0x80.
    const TID3v1 tag = model.BuildTag({.artist = " \t中文 \n",
                                       .title = chinese16,        // 32 bytes
                                       .album = "a" + chinese15,  // 31 bytes
                                       .year = " 19999",
                                       .comment = "€ ok",
                                       .track = "0x1F"});
    EXPECT_EQ(tag.Artist(), kZhongWen);
    EXPECT_EQ(tag.Title().size(), 30u);
    EXPECT_EQ(tag.Album().size(), 29u);  // the last character would be cut in half
    EXPECT_EQ(tag.Year(), "1999");
    EXPECT_EQ(tag.Comment(), "\x80 ok");
    EXPECT_EQ(tag.Track(), 31);

    // Written and read again, the boxes show what was typed.
    ASSERT_TRUE(tag.WriteTagTo(path));
    TagEditorModel again;
    // Reading the file back shows the title as 15 characters, not the 16 that were typed, because
    // of the cut at save time.
    const TagBoxes read = again.Read(path);
    EXPECT_EQ(read.artist, "中文");
    EXPECT_EQ(read.title, chinese15);
    EXPECT_EQ(read.track, "31");
}

// An emoji, ǹ and a stray 0xFF byte have no GBK form. BuildTag throws TagTextError, and its
// message holds the label of the box that failed.
TEST(TagEditorModel, ACharacterWithoutAGbkFormIsRefusedWithItsBox) {
    TagEditorModel model;
    const std::pair<TagBoxes, const char*> cases[] = {
        {{.artist = "a🎵"}, "艺术家"},
        {{.title = "ǹ"}, "歌曲"},
        {{.comment = "ok \xFF broken"}, "注释"},
    };
    for (const auto& [boxes, box] : cases) {
        try {
            model.BuildTag(boxes);
            ADD_FAILURE() << box;
        } catch (const TagTextError& e) {
            EXPECT_NE(std::string(e.what()).find(box), std::string::npos) << e.what();
        }
    }
    // The message also quotes the character that could not be encoded.
    try {
        model.BuildTag({.artist = "a🎵"});
    } catch (const TagTextError& e) {
        EXPECT_NE(std::string(e.what()).find("🎵"), std::string::npos) << e.what();
    }
}

TEST(TagEditorModel, RemoveTable) {
    TempDir dir;
    TagEditorModel model;
    // After Remove, the trailer is gone, the genre byte resets to 255 and empty boxes build an
    // empty tag.
    const std::string tagged = dir.Write("t.mp3", kAudio + MakeTrailer({.title = "x", .genre = 3}));
    model.Read(tagged);
    EXPECT_TRUE(model.Remove(tagged));
    EXPECT_EQ(ReadAll(tagged), kAudio);
    EXPECT_EQ(model.GenreByte(), 255);
    // Saving the emptied boxes writes an empty tag, not the removed one.
    EXPECT_EQ(model.BuildTag({}).Title(), "");

    const std::string plain = dir.Write("p.mp3", kAudio);
    // Removing from an untagged file succeeds and changes nothing. A missing path or a folder
    // fails.
    EXPECT_TRUE(model.Remove(plain));
    EXPECT_EQ(ReadAll(plain), kAudio);
    EXPECT_FALSE(model.Remove(dir.File("missing.mp3")));
    EXPECT_FALSE(model.Remove(dir.path().string()));  // a folder
}

// A file of exactly one trailer is a tag on empty audio; one byte less
// cannot hold a tag and is never written.
TEST(TagEditorModel, FilesOf128And127Bytes) {
    TempDir dir;
    // A file of exactly 128 bytes is all trailer: it can be read, rewritten in place and stripped
    // down to nothing.
    const std::string exact = dir.Write("128.mp3", MakeTrailer({.title = "only"}));
    TagEditorModel model;
    TagBoxes boxes = model.Read(exact);
    EXPECT_EQ(boxes.title, "only");
    boxes.title = "new";
    EXPECT_EQ(SaveBoxes(model, exact, boxes), MakeTrailer({.title = "new"}));
    EXPECT_TRUE(model.Remove(exact));
    EXPECT_EQ(ReadAll(exact), "");

    // At 127 bytes the read gives empty boxes, the write fails and the file stays as it was.
    const std::string shorter = dir.Write("127.mp3", std::string(127, 'a'));
    boxes = model.Read(shorter);
    EXPECT_EQ(boxes.track, "0");
    boxes.title = "new";
    EXPECT_FALSE(model.BuildTag(boxes).WriteTagTo(shorter));
    EXPECT_EQ(ReadAll(shorter), std::string(127, 'a'));
}

TEST(TagEditorModel, PlayingCheck) {
    // The titles must match exactly, including case. Two empty strings are not a match.
    EXPECT_TRUE(IsPlayingTitle("song", "song"));
    EXPECT_FALSE(IsPlayingTitle("song", "other"));
    EXPECT_FALSE(IsPlayingTitle("Song", "song"));
    // Nothing played yet: an entry too short for a title is not "playing".
    EXPECT_FALSE(IsPlayingTitle("", ""));
}

}  // namespace
}  // namespace sonari
