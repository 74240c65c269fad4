/*
 * Turns a full path into a playlist entry and derives a display title by counting UTF-8
 * characters. SplitFullPath cuts at the last '/'. DisplayTitle uses CharLength to find each
 * character's start, treating a malformed byte as one character.
 */
#include "playlist/playlist_entry.h"

#include <vector>

namespace sonari {

namespace {

// Length of the well-formed UTF-8 sequence starting at `i`, or 1 when the
// bytes there are not one.
std::size_t CharLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    std::size_t len;
    // Narrowed second-byte ranges reject overlong forms (E0, F0), surrogates (ED) and values above
    // U+10FFFF (F4).
    unsigned char lo = 0x80, hi = 0xBF;
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0)
            lo = 0xA0;
        if (b == 0xED)
            hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0)
            lo = 0x90;
        if (b == 0xF4)
            hi = 0x8F;
    } else {
        return 1;
    }
    if (i + len > s.size())
        return 1;
    if (byte(i + 1) < lo || byte(i + 1) > hi)
        return 1;
    for (std::size_t k = 2; k < len; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 1;
    return len;
}

}  // namespace

std::string PlaylistEntry::DisplayTitle() const {
    std::vector<std::size_t> starts;
    // starts holds each character's byte offset; "歌.mp3" gives 0,3,4,5,6, so the cut at
    // starts[1]=3 leaves "歌".
    for (std::size_t i = 0; i < Name.size(); i += CharLength(Name, i))
        starts.push_back(i);
    if (starts.size() < 4)
        return {};
    return Name.substr(0, starts[starts.size() - 4]);
}

PlaylistEntry SplitFullPath(std::string_view fullPath) {
    std::size_t slash = fullPath.rfind('/');
    // No slash leaves Folder empty; "/a/b.mp3" gives Folder "/a/" and Name "b.mp3", and a trailing
    // '/' leaves Name empty.
    if (slash == std::string_view::npos)
        return {std::string(fullPath), {}};
    return {std::string(fullPath.substr(slash + 1)), std::string(fullPath.substr(0, slash + 1))};
}

}  // namespace sonari
