// List files ("加载列表"): the text parsed in memory and read from a file must
// give the same lines; written again and parsed, the lines must come back;
// every line splits into folder and name and joins to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "playlist/list_file.h"
#include "playlist/list_text.h"
#include "playlist/playlist_entry.h"

namespace {
constexpr std::size_t kMaxInput = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = sonari::ParseListText(text);
    Check(sonari::CountListLines(text) == lines.size(), "line count differs from the lines");
    for (const std::string& line : lines) {
        Check(sonari::FitsOnOneLine(line), "a parsed line holds a line end or NUL");
        Check(sonari::SplitFullPath(line).FullPath() == line, "folder + name differs from line");
    }
    Check(sonari::ParseListText(sonari::SerializeList(lines)) == lines,
          "lines differ after writing and reading");

    sonari::fuzz::MemoryFile file(data, size);
    const sonari::ListReadResult read = sonari::ReadListFile(file.Path());
    Check(read.Ok(), "a bounded list file was refused");
    Check(read.lines == lines, "file read differs from the text parsed");
    return 0;
}
