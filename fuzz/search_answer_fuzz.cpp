// The lyrics server's search answer and the query helpers, on any bytes:
// reading an answer either yields candidates whose fields are single-line
// UTF-8 or fails with the protocol's error; every candidate either makes a
// download URL or is refused with that error; the query helpers keep their
// invariants (normalising twice changes nothing, the hex decodes back).

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "lyrics/lyrics_protocol.h"
#include "platform/codepage.h"

namespace {

// Caps each input at 64 << 10 = 65536 bytes.
constexpr std::size_t kMaxInput = 64 << 10;

// Only digits and A to F pass, so a lower-case hex digit from HexUtf16 fails the check.
bool IsHexUpper(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Chains the helpers the way their outputs feed each other: the text is normalised, the normal
// form is ASCII-lowered, and the lowered form is hex-encoded as UTF-16. Each step is checked
// against its own invariant.
void CheckQueryHelpers(std::string_view text) {
    using sonari::fuzz::Check;
    const std::string normal = sonari::NormaliseQuery(text);
    Check(sonari::IsValidUtf8(normal), "normalised text is not UTF-8");
    Check(sonari::NormaliseQuery(normal) == normal, "normalising twice changed the text");

    const std::string lower = sonari::AsciiLower(normal);
    Check(lower.size() == normal.size(), "lower-casing changed the length");
    for (char c : lower)
        Check(c < 'A' || c > 'Z', "an upper-case letter after lower-casing");

    const std::string hex = sonari::HexUtf16(lower);
    Check(hex.size() % 4 == 0, "hex is not whole code units");
    const QString units = QString::fromStdString(lower);
    // The lowered text is counted in UTF-16 code units here. An empty hex is accepted only for
    // empty text or for text over 499 code units, as the next check states.
    Check(hex.empty() || hex.size() / 4 == static_cast<std::size_t>(units.size()),
          "hex does not hold one group per code unit");
    Check(!hex.empty() || units.isEmpty() || units.size() > 499, "hex empty for a short text");
    for (std::size_t i = 0; i < hex.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k)
            Check(IsHexUpper(hex[i + k]), "not an upper-case hex digit");
        const auto byte = [&](std::size_t at) {
            return static_cast<unsigned>(std::stoul(hex.substr(at, 2), nullptr, 16));
        };
        // Each group holds one code unit with its low byte first. For 'A' (0x0041) the group is
        // "4100", so byte(i) = 0x41 and byte(i + 2) = 0x00, and 0x41 + (0x00 << 8) = 0x41.
        Check(byte(i) + (byte(i + 2) << 8) == units[static_cast<qsizetype>(i / 4)].unicode(),
              "hex does not decode back to the text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    const std::string_view body(reinterpret_cast<const char*>(data), size);

    CheckQueryHelpers(body);
    // Up to the first four bytes, taken big-endian, form the id. For example, the bytes 01 02 give
    // 0x0102 = 258. Four bytes whose top bit is set give a negative id through the
    // unsigned-to-signed conversion.
    std::int32_t id = 0;
    for (std::size_t i = 0; i < size && i < 4; ++i)
        id = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) << 8 | data[i]);
    (void)sonari::DownloadCode(id, body);

    std::vector<sonari::SearchResult> results;
    // A LyricsProtocolError ends the run as an accepted refusal; any other exception type escapes
    // to the fuzzer.
    try {
        results = sonari::ParseSearchAnswer(body);
    } catch (const sonari::LyricsProtocolError&) {
        return 0;
    }
    for (const sonari::SearchResult& r : results) {
        // Each of the three fields must be valid UTF-8 and hold no CR or LF.
        for (const std::string* field : {&r.id, &r.artist, &r.title}) {
            Check(sonari::IsValidUtf8(*field), "a field is not UTF-8");
            Check(field->find_first_of("\r\n") == std::string::npos, "a field spans lines");
        }
        try {
            const std::string url = sonari::DownloadUrl(r.id, r.artist, r.title, "http://h");
            Check(url.starts_with("http://h?dl?Id="), "download URL does not start with the base");
        } catch (const sonari::LyricsProtocolError&) {
        }
        (void)sonari::SearchUrl(r.artist, r.title, "http://h");
    }
    return 0;
}
