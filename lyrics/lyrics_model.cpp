/*
 * Turns lyrics-file lines into flat entries by counting characters rather than reading timestamps:
 * every tag is taken to be exactly ten characters. Builder collects entries and their byte total,
 * and parsing stops once either limit is reached. TimeKey and DisplayText later slice entries at
 * character offsets through OffsetOfChar.
 */
#include "lyrics/lyrics_model.h"

#include <array>

#include "lyrics/text_chars.h"

namespace sonari {

namespace {

// Everything after the last "]" ("]" never occurs inside a UTF-8 sequence).
std::string_view TextAfterLastBracket(std::string_view line) {
    const std::size_t at = line.rfind(']');
    return at == std::string_view::npos ? line : line.substr(at + 1);
}

// The markers may appear anywhere in the line, so a tagged line whose lyric contains "by:" is
// dropped too.
bool IsHeader(std::string_view line) {
    static constexpr std::array<std::string_view, 8> kHeaders = {
        "ti:", "ar:", "al:", "by:", "TI:", "AR:", "AL:", "BY:"};
    for (std::string_view h : kHeaders) {
        if (line.find(h) != std::string_view::npos)
            return true;
    }
    return false;
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

class Builder {
  public:
    bool Full() const {
        // Full is checked before each line and each tag, so the last entry added may carry the
        // byte total past the limit.
        return m_model.entries.size() >= kMaxLyricsEntries || m_bytes >= kMaxLyricsBytes;
    }
    void Add(std::string_view a, std::string_view b) {
        std::string entry;
        entry.reserve(a.size() + b.size());
        entry.append(a).append(b);
        m_bytes += entry.size();
        m_model.entries.push_back(std::move(entry));
    }
    LyricsModel Take() { return std::move(m_model); }

  private:
    LyricsModel m_model;
    std::size_t m_bytes = 0;
};

}  // namespace

LyricsModel ParseLrcLines(const std::vector<std::string>& lines) {
    Builder out;
    std::string_view nextText;
    for (std::size_t i = 0; i < lines.size() && !out.Full(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t bracket = line.rfind(']');
        // p counts characters up to and including the last "]". "[00:12.34][01:02.03]la" gives p
        // 20 and n 2, and so the entries "[00:12.34]la" and "[01:02.03]la".
        const std::size_t p =
            bracket == std::string_view::npos ? 0 : CountChars(line.substr(0, bracket + 1));
        const std::size_t n = p / 10;
        const std::string_view text = TextAfterLastBracket(line);
        // The last line keeps the value of the line before: its own text.
        nextText = i + 1 < lines.size() ? TextAfterLastBracket(lines[i + 1]) : text;

        // With fewer than ten characters before the last "]" (plain text, or "[x]y") the line is
        // kept whole.
        if (n == 0) {
            out.Add(line, {});
            continue;
        }
        if (IsHeader(line))
            continue;
        // A line that is only one tag, like "[00:12.34]", takes its lyric from the following line.
        if (n == 1 && CountChars(Trim(line)) == 10) {
            // A bare tag shows the lyric of the line after it.
            out.Add(line, nextText);
            continue;
        }
        std::size_t from = 0;
        for (std::size_t k = 0; k < n && !out.Full(); ++k) {
            // to is the byte offset ten characters past from, so each slice is one whole tag even
            // when it holds multi-byte characters.
            const std::size_t to = from + OffsetOfChar(line.substr(from), 10);
            out.Add(line.substr(from, to - from), text);
            from = to;
        }
    }
    return out.Take();
}

std::string_view TimeKey(std::string_view entry) {
    // Skips the opening character and takes the next five: "[00:12.34]" gives "00:12".
    const std::size_t from = OffsetOfChar(entry, 1);
    const std::size_t to = from + OffsetOfChar(entry.substr(from), 5);
    return entry.substr(from, to - from);
}

std::string_view DisplayText(std::string_view entry) {
    return entry.substr(OffsetOfChar(entry, 10));
}

}  // namespace sonari
