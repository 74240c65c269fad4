// The tag editor's logic. The input is read twice:
// - as an audio file: the boxes read from it save back to exactly the tag
//   the file held (the editor adds and loses nothing when left alone);
// - as the six boxes, split at line feeds: a save either refuses a character
//   or builds a tag whose texts are whole code-page-936 characters within
//   their lengths, with the track number of the track box.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_files.h"
#include "platform/codepage.h"
#include "tags/tag_editor_model.h"
#include "tags/track_number.h"

namespace {

constexpr std::size_t kMaxInput = 16 << 10;

using sonari::fuzz::Check;

bool SameTrailer(const sonari::TID3v1& a, const sonari::TID3v1& b) {
    return a.BuildTrailer() == b.BuildTrailer();
}

void CheckWholeCharacters(const std::string& bytes, std::size_t limit) {
    Check(bytes.size() <= limit, "a field over its length");
    Check(sonari::TruncateCp936(bytes, limit) == bytes, "a field ends inside a character");
    Check(sonari::Cp936ToUtf8(bytes).find("\xEF\xBF\xBD") == std::string::npos,
          "a field holds bytes that do not decode");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxInput)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // Left alone, the boxes write back the tag that was read.
    {
        sonari::fuzz::MemoryFile file(data, size);
        sonari::TagEditorModel model;
        const sonari::TagBoxes boxes = model.Read(file.Path());
        sonari::TID3v1 read;
        read.ReadTagFrom(file.Path());
        sonari::TID3v1 built;
        try {
            built = model.BuildTag(boxes);
        } catch (const sonari::TagTextError&) {
            Check(false, "untouched boxes refused");
        }
        Check(SameTrailer(built, read), "untouched boxes write another tag");
    }

    // Typed boxes.
    std::vector<std::string> parts(6);
    std::size_t at = 0;
    for (std::size_t i = 0; i < parts.size() && at <= input.size(); ++i) {
        const std::size_t end = i + 1 < parts.size() ? input.find('\n', at) : input.npos;
        parts[i] = std::string(input.substr(at, end == input.npos ? input.npos : end - at));
        at = end == input.npos ? input.size() + 1 : end + 1;
    }
    const sonari::TagBoxes boxes{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    sonari::TagEditorModel model;
    try {
        const sonari::TID3v1 tag = model.BuildTag(boxes);
        CheckWholeCharacters(tag.Artist(), 30);
        CheckWholeCharacters(tag.Title(), 30);
        CheckWholeCharacters(tag.Album(), 30);
        CheckWholeCharacters(tag.Year(), 4);
        CheckWholeCharacters(tag.Comment(), 30);
        Check(tag.Track() == sonari::ParseTrackNumber(parts[5]), "track number");
        Check(tag.GenreIndex() == 255, "genre without a choice");
    } catch (const sonari::TagTextError& e) {
        Check(std::string_view(e.what()).size() > 0, "a refusal without a message");
    }
    return 0;
}
