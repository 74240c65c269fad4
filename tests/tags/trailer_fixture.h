#pragma once
// ID3v1 trailers built from their slots, for the tag tests.

#include <string>

#include "tags/id3v1.h"

namespace sonari::test {

// Audio bytes in front of a trailer.
inline const std::string kAudio(1000, '\x55');
// 中文 in code page 936.
inline const std::string kZhongWen = "\xD6\xD0\xCE\xC4";

// Unset bytes are zero.
struct TrailerSlots {
    std::string magic = "TAG";
    std::string title{}, artist{}, album{}, year{}, comment{};
    int mark = -1, track = -1;  // bytes 125 and 126 when set
    unsigned char genre = 255;
};

inline std::string MakeTrailer(const TrailerSlots& s) {
    std::string t(kTrailerSize, '\0');
    t.replace(0, s.magic.size(), s.magic);
    t.replace(3, s.title.size(), s.title);
    t.replace(33, s.artist.size(), s.artist);
    t.replace(63, s.album.size(), s.album);
    t.replace(93, s.year.size(), s.year);
    t.replace(97, s.comment.size(), s.comment);
    if (s.mark >= 0)
        t[125] = static_cast<char>(s.mark);
    if (s.track >= 0)
        t[126] = static_cast<char>(s.track);
    t[127] = static_cast<char>(s.genre);
    return t;
}

}  // namespace sonari::test
