#pragma once
// The lyrics model: the entries of one song's lyrics file, in file order and
// never sorted. The parser is positional and reads no digits: each time tag
// is kept as ten characters of text, and synchronisation compares
// characters 2 to 6 of it (mm:ss) with the position text.
//
// Grammar, per line L (positions are 1-based, in characters):
//   p    := position of the last "]" in L, 0 when none
//   n    := p div 10                the number of tags the line carries
//   text := L after position p      (all of L when p is 0)
//   n = 0                                  -> L whole
//   L holds ti: ar: al: by: TI: AR: AL: BY: -> nothing (a header)
//   n = 1 and trim(L) is 10 characters     -> L + text of the next line
//                                             (the last line borrows its own)
//   otherwise, k = 0 .. n-1                -> L[k*10+1 .. k*10+10] + text

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sonari {

// A hostile file must not become gigabytes of entries (a long line with
// many "]" repeats its text once per tag): past these bounds the rest of the
// file is left out. No song's lyrics come near them.
inline constexpr std::size_t kMaxLyricsEntries = 100'000;
inline constexpr std::size_t kMaxLyricsBytes = 32u << 20;

struct LyricsModel {
    std::vector<std::string> entries;  // UTF-8
};

// Builds the model from the file's lines (UTF-8).
LyricsModel ParseLrcLines(const std::vector<std::string>& lines);

// Characters 2 to 6 of the entry (mm:ss for a well-formed tag).
std::string_view TimeKey(std::string_view entry);
// Characters 11 to the end; empty for entries of ten characters or fewer.
std::string_view DisplayText(std::string_view entry);

}  // namespace sonari
