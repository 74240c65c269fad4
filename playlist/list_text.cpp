#include "playlist/list_text.h"

namespace sonari {

namespace {

// Calls `line` for each line of the text, by the grammar in the header.
template <typename LineFn>
void ForEachLine(std::string_view bytes, LineFn line) {
    std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(bytes.substr(start));
            break;
        }
        line(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
}

}  // namespace

std::vector<std::string> ParseListText(std::string_view bytes) {
    std::vector<std::string> lines;
    // Counted first: a long list grown by doubling would hold up to twice
    // the room it needs.
    lines.reserve(CountListLines(bytes));
    ForEachLine(bytes, [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

std::size_t CountListLines(std::string_view bytes) {
    std::size_t n = 0;
    ForEachLine(bytes, [&](std::string_view) { ++n; });
    return n;
}

bool FitsOnOneLine(std::string_view path) {
    return path.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string SerializeList(const std::vector<std::string>& paths) {
    std::size_t size = 0;
    for (const auto& p : paths)
        size += p.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& p : paths) {
        if (!FitsOnOneLine(p))
            continue;
        out += p;
        out += "\r\n";
    }
    return out;
}

}  // namespace sonari
