#pragma once
// What the tag editor does, without its window: fill the boxes from a file's
// ID3v1 tag, turn the boxes back into a tag, keep the genre byte, remove a
// tag, and the check that refuses to save over the track being played.
//
// Tag text is code page 936 in the file and UTF-8 in the boxes. A box the
// user left as it was read writes back the very bytes it was read from
// (also bytes that do not decode cleanly); a changed box is encoded, and a
// character code page 936 cannot hold is refused rather than written as "?".

#include <cstdint>
#include <stdexcept>
#include <string>

#include "tags/id3v1.h"

namespace sonari {

// The editor's text boxes, as UTF-8.
struct TagBoxes {
    std::string artist{};   // Edit1
    std::string title{};    // Edit2
    std::string album{};    // Edit3
    std::string year{};     // Edit4
    std::string comment{};  // Edit5
    std::string track{};    // Edit6
    bool operator==(const TagBoxes&) const = default;
};

// A box holds a character the tag cannot store; the message says which.
class TagTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TagEditorModel {
  public:
    // Read and Open: the tag of the file at `path` (native bytes). A file
    // without a tag or one that cannot be read gives empty boxes and track
    // "0", without a word.
    TagBoxes Read(const std::string& path);

    // The genre list: entry i is genre byte i. A byte without an entry (255,
    // no genre, or 148 and above) selects nothing and is kept as it was read,
    // so a save that does not touch the list writes it back unchanged.
    std::uint8_t GenreByte() const { return m_genre; }
    // The list entry to select, or -1.
    int GenreEntry() const;
    // The user's choice; -1 chooses "no genre" (255).
    void ChooseGenreEntry(int entry);

    // The tag a save writes: boxes trimmed of leading and trailing control
    // characters and spaces, cut to the field's length at a character
    // boundary, the track number parsed from its box, the genre byte.
    // Throws TagTextError when a changed box holds a character that code
    // page 936 cannot hold.
    TID3v1 BuildTag(const TagBoxes& boxes) const;

    // Remove tag: true when the file exists and has no tag afterwards (one
    // without a tag counts). Then the boxes are empty and no genre is set.
    bool Remove(const std::string& path);

    // The window closes: nothing of the last file is kept.
    void Clear();

  private:
    TagBoxes m_shown;  // the boxes as the last read or removal filled them
    TID3v1 m_read;     // the bytes they were read from
    std::uint8_t m_genre = TID3v1::kNoGenre;
};

// Saving is refused while the playlist's selected entry is the track being
// played: its display title equals the track title line. An empty title line
// means nothing has been played yet, so it never matches.
bool IsPlayingTitle(const std::string& selectedTitle, const std::string& trackTitleText);

}  // namespace sonari
