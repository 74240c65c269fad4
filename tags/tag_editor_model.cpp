#include "tags/tag_editor_model.h"

#include <string_view>

#include "platform/codepage.h"
#include "tags/track_number.h"

namespace sonari {

namespace {

// Leading and trailing bytes 0x00..0x20. In UTF-8 these are whole
// characters, never part of a longer one.
std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20)
        text.remove_suffix(1);
    return text;
}

// The bytes a box writes: the bytes it was read from when the user left it
// alone, otherwise its text in code page 936, cut whole characters at a time.
std::string FieldBytes(const std::string& box, const std::string& shown, const std::string& read,
                       std::size_t limit, const char* boxName) {
    if (box == shown)
        return read;
    std::string refused;
    const auto bytes = Utf8ToCp936Exact(TrimControls(box), &refused);
    if (!bytes) {
        throw TagTextError("“" + std::string(boxName) + "”中的字符“" + refused +
                           "”不能写入ID3标签（GBK编码里没有这个字符），文件没有改动。");
    }
    return TruncateCp936(*bytes, limit);
}

}  // namespace

TagBoxes TagEditorModel::Read(const std::string& path) {
    m_read.ReadTagFrom(path);
    // Decoded as the title line decodes them, so both show the same text.
    m_shown = TagBoxes{DecodeCp936OrUtf8(m_read.Artist()),  DecodeCp936OrUtf8(m_read.Title()),
                       DecodeCp936OrUtf8(m_read.Album()),   DecodeCp936OrUtf8(m_read.Year()),
                       DecodeCp936OrUtf8(m_read.Comment()), std::to_string(m_read.Track())};
    m_genre = m_read.GenreIndex();
    return m_shown;
}

int TagEditorModel::GenreEntry() const {
    return m_genre < kGenreCount ? m_genre : -1;
}

void TagEditorModel::ChooseGenreEntry(int entry) {
    m_genre = entry >= 0 && entry < static_cast<int>(kGenreCount) ? static_cast<std::uint8_t>(entry)
                                                                  : TID3v1::kNoGenre;
}

TID3v1 TagEditorModel::BuildTag(const TagBoxes& boxes) const {
    TID3v1 tag;
    constexpr std::size_t kText = TID3v1::kTextLimit;
    tag.SetArtist(FieldBytes(boxes.artist, m_shown.artist, m_read.Artist(), kText, "艺术家"));
    tag.SetTitle(FieldBytes(boxes.title, m_shown.title, m_read.Title(), kText, "歌曲"));
    tag.SetAlbum(FieldBytes(boxes.album, m_shown.album, m_read.Album(), kText, "专辑"));
    tag.SetYear(FieldBytes(boxes.year, m_shown.year, m_read.Year(), TID3v1::kYearLimit, "年代"));
    tag.SetComment(FieldBytes(boxes.comment, m_shown.comment, m_read.Comment(), kText, "注释"));
    tag.SetTrack(ParseTrackNumber(boxes.track));
    tag.SetGenreIndex(m_genre);
    return tag;
}

bool TagEditorModel::Remove(const std::string& path) {
    if (!TID3v1().StripTagFrom(path))
        return false;
    m_read.ClearFields();
    m_shown = TagBoxes{};
    m_genre = TID3v1::kNoGenre;
    return true;
}

void TagEditorModel::Clear() {
    *this = TagEditorModel();
}

bool IsPlayingTitle(const std::string& selectedTitle, const std::string& trackTitleText) {
    return !trackTitleText.empty() && selectedTitle == trackTitleText;
}

}  // namespace sonari
