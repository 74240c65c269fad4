// Lyrics files: bytes decoded, cut into lines and parsed into the lyrics
// model. Reading the same bytes from a file must give the same lines and
// encoding; the model stays within its bounds and every entry has a key and
// a display; the lines written back in their encoding read back the same.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "lyrics/lrc_file.h"
#include "lyrics/lyrics_model.h"
#include "lyrics/lyrics_sync.h"

namespace {
constexpr std::size_t kMaxInput = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const sonari::LrcText decoded = sonari::DecodeLrcBytes(bytes);
    const std::vector<std::string> lines = sonari::SplitLrcLines(decoded.text);

    sonari::fuzz::MemoryFile file(data, size);
    const std::optional<sonari::LrcFile> read = sonari::ReadLrcFile(file.Path());
    Check(read.has_value(), "an existing lyrics file was taken for missing");
    Check(read->lines == lines, "file read differs from the bytes decoded");
    Check(read->encoding == decoded.encoding, "file read took another encoding");

    const sonari::LyricsModel model = sonari::ParseLrcLines(lines);
    Check(model.entries.size() <= sonari::kMaxLyricsEntries, "too many entries");
    for (const std::string& entry : model.entries) {
        Check(sonari::TimeKey(entry).size() <= entry.size(), "key outside the entry");
        Check(sonari::DisplayText(entry).size() <= entry.size(), "display outside the entry");
    }
    if (!model.entries.empty()) {
        const std::string key(sonari::TimeKey(model.entries.back()));
        const sonari::SyncAction action = sonari::SyncStep(model, key, true, true);
        Check(action.row >= 0 && action.stripText.has_value(), "an entry's own key not found");
    }

    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    std::string encoded;
    try {
        encoded = sonari::EncodeLrcText(text, decoded.encoding, "fuzz.lrc");
    } catch (const sonari::LyricsFileError&) {
        Check(decoded.encoding == sonari::LrcEncoding::Cp936, "UTF-8 text refused");
        return 0;
    }
    const sonari::LrcText again = sonari::DecodeLrcBytes(encoded);
    if (again.encoding == decoded.encoding)
        Check(sonari::SplitLrcLines(again.text) == lines, "lines differ after writing back");
    else
        Check(decoded.encoding == sonari::LrcEncoding::Cp936, "UTF-8 text read back otherwise");
    return 0;
}
