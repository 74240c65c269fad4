#pragma once
// The list text format shared by the saved list and loaded list files: one
// full path per line, bytes as they are (no byte-order mark written or
// recognised).
//
// Grammar when reading:
//   text  := bytes up to the first NUL (the rest is ignored)
//   lines := line (EOL line)* [EOL]
//   EOL   := CR LF | LF | CR
// Every line is an entry, blank ones too; an empty text has no lines, and a
// line end at the very end does not open another line.
// Writing puts CR LF after every line; an empty list is zero bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sonari {

std::vector<std::string> ParseListText(std::string_view bytes);
// The number of lines ParseListText would give, without building them.
std::size_t CountListLines(std::string_view bytes);

// Paths holding CR, LF or NUL cannot be written as one line and are left
// out: written raw they would come back as several wrong entries.
std::string SerializeList(const std::vector<std::string>& paths);

// One line to write, in two pieces that follow each other (an entry's folder
// and name), so a writer need not join them into a string of its own.
struct ListLine {
    std::string_view head;
    std::string_view tail;
};

// True when SerializeList can write `path` as one line.
bool FitsOnOneLine(std::string_view path);
// The same for a line in two pieces.
inline bool FitsOnOneLine(const ListLine& line) {
    return FitsOnOneLine(line.head) && FitsOnOneLine(line.tail);
}

}  // namespace sonari
