// The lyrics server's requests and its search answer.
//
// Search answer grammar (one element per line; the parser is positional):
//   <declaration line>
//   <opening line>
//   <lrc id="ID" artist="ARTIST" title="TITLE"></lrc>     zero or more
//   <closing line>
// The id starts at character 10 whatever the nine before it are; the fields
// end at the first `" artist="`, `" title="` and `"></lrc>` markers. A missing
// marker counts as position 0, so a broken line still yields a (partly empty)
// candidate rather than stopping the list.
#include "lyrics/lyrics_protocol.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace sonari {

namespace {

// The apostrophe, then the single-byte symbols, then the double-byte ones the
// server ignores. Removing is per character, so one set does all passes.
constexpr std::u32string_view kRemovedSingle = U"' `~!@#$%^&*()-_=+,<.>/?;:\"[{]}\\|\u20AC";
constexpr std::u32string_view kRemovedDouble[] = {
    U"　。，、；：？！…—·ˉ¨‘’“”々～‖∶＂＇｀｜〃〔〕〈〉《》「」『』．〖〗【】（）［］｛｝",
    U"≈≡≠＝≤≥＜＞≮≯∷±＋－×÷／∫∮∝∞∧∨∑∏∪∩∈∵∴⊥∥∠⌒⊙≌∽√",
    U"§№☆★○●◎◇◆□℃‰■△▲※→←↑↓〓¤°＃＆＠＼︿＿￣―♂♀",
    U"ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑⒒⒓⒔⒕⒖⒗⒘⒙⒚⒛㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩",
    U"①②③④⑤⑥⑦⑧⑨⑩⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽⑾⑿⒀⒁⒂⒃⒄⒅⒆⒇",
    U"┌┍┎┏┐┑┒┓─┄┈└┕┖┗┘┙┚┛━┅┉├┝┞┟┠┡┢┣│┆┊┤┥┦┧┨┩┪┫┃┇┋",
    U"┬┭┮┯┰┱┲┳┴┵┶┷┸┹┺┻┼┽┾┿╀╁╂╃╄╅╆╇╈╉╊╋",
};

const std::unordered_set<char32_t>& RemovedCharacters() {
    static const std::unordered_set<char32_t> set = [] {
        std::unordered_set<char32_t> s(kRemovedSingle.begin(), kRemovedSingle.end());
        for (std::u32string_view group : kRemovedDouble)
            s.insert(group.begin(), group.end());
        return s;
    }();
    return set;
}

// Broken UTF-8 decodes to U+FFFD, one per bad sequence.
std::u32string Decode(std::string_view utf8) {
    const QList<uint> ucs4 =
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

std::string Encode(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Characters from 1-based position `from` up to `to`, empty when the range
// is empty; positions past either end are clipped.
std::u32string_view Cut(std::u32string_view s, std::ptrdiff_t from, std::ptrdiff_t to) {
    from = std::max<std::ptrdiff_t>(from, 1);
    to = std::min<std::ptrdiff_t>(to, static_cast<std::ptrdiff_t>(s.size()));
    if (to < from)
        return {};
    return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// 1-based position of `marker`, 0 when absent.
std::ptrdiff_t Pos(std::u32string_view s, std::u32string_view marker) {
    const std::size_t at = s.find(marker);
    return at == std::u32string_view::npos ? 0 : static_cast<std::ptrdiff_t>(at) + 1;
}

std::u32string ReplaceAmp(std::u32string_view s) {
    constexpr std::u32string_view kAmp = U"&amp;";
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.size() - i >= kAmp.size()) {
            bool match = true;
            for (std::size_t k = 0; k < kAmp.size() && match; ++k) {
                char32_t c = s[i + k];
                if (c >= U'A' && c <= U'Z')
                    c += U'a' - U'A';
                match = c == kAmp[k];
            }
            if (match) {
                out += U'&';
                i += kAmp.size();
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

std::u32string_view Trim(std::u32string_view s) {
    while (!s.empty() && s.front() <= U' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() <= U' ')
        s.remove_suffix(1);
    return s;
}

// Lines end at CR, LF or CR LF; a final line end adds no empty line.
std::vector<std::u32string_view> SplitLines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\r' && text[i] != U'\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string Field(std::string_view name, std::string_view value) {
    std::string s(name);
    s += value;
    return s;
}

std::string QueryParameter(std::string_view text) {
    return HexUtf16(AsciiLower(NormaliseQuery(text)));
}

}  // namespace

std::string NormaliseQuery(std::string_view text) {
    const auto& removed = RemovedCharacters();
    std::u32string chars = Decode(text);
    std::erase_if(chars, [&](char32_t c) {
        return removed.contains(c) || removed.contains(static_cast<char32_t>(QChar::toUpper(c)));
    });
    return Encode(chars);
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string HexUtf16(std::string_view text) {
    constexpr qsizetype kMaxUnits = 499;
    const QString units = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (units.size() > kMaxUnits)
        return {};
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(static_cast<std::size_t>(units.size()) * 4);
    for (QChar unit : units) {
        const char16_t u = unit.unicode();
        for (unsigned byte : {u & 0xFFu, (u >> 8) & 0xFFu}) {
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
        }
    }
    return out;
}

std::int32_t DownloadCode(std::int32_t id, std::string_view text) {
    const std::uint32_t uid = static_cast<std::uint32_t>(id);
    const std::uint32_t b0 = uid & 0xFF, b1 = (uid >> 8) & 0xFF;
    const std::uint32_t b2 = (uid >> 16) & 0xFF, b3 = uid >> 24;
    const std::uint32_t B2 = b2 != 0 ? b2 : (~b1 & 0xFF);
    const std::uint32_t B3 = b3 != 0 ? b3 : (~b0 & 0xFF);
    const std::uint32_t t = (b0 << 24) | (B2 << 16) | (b1 << 8) | B3;

    // Bytes count as signed (-128..127); unsigned arithmetic wraps mod 2^32.
    auto d = [&](std::size_t k) {
        return static_cast<std::uint32_t>(
            static_cast<std::int32_t>(static_cast<signed char>(text[k])));
    };
    const std::size_t n = text.size();
    std::uint32_t j = 0;
    for (std::size_t k = n; k-- > 0;)
        j = (j << (4 + k % 2)) + j + d(k);
    std::uint32_t m = 0;
    for (std::size_t k = 0; k < n; ++k)
        m = (m << (3 + k % 2)) + m + d(k);

    const std::uint32_t r1 = t ^ j;
    const std::uint32_t r2 = (uid | m) + r1;
    const std::uint32_t r3 = (t | m) * r2;
    const std::uint32_t r4 = (uid ^ j) * r3;
    return static_cast<std::int32_t>(r4);
}

std::string SearchUrl(std::string_view artist, std::string_view title, std::string_view base) {
    return Field(base, "?sh?Artist=") + QueryParameter(artist) + "&Title=" + QueryParameter(title) +
           "&Flags=0";
}

std::string DownloadUrl(std::string_view id, std::string_view artist, std::string_view title,
                        std::string_view base) {
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (id.empty() || ec != std::errc() || end != id.data() + id.size())
        throw LyricsProtocolError("歌词ID“" + std::string(id) + "”不是有效的整数");
    const std::string text = std::string(artist) + std::string(title);
    // The server's check buffer holds no more; a cut text would give a code
    // it refuses, so such a candidate is not requested at all.
    if (text.size() > kMaxCodeTextBytes)
        throw LyricsProtocolError("歌手和歌曲名太长，无法下载这份歌词");
    return Field(base, "?dl?Id=") + std::to_string(number) +
           "&Code=" + std::to_string(DownloadCode(number, text));
}

std::vector<SearchResult> ParseSearchAnswer(std::string_view body) {
    std::u32string text = Decode(body);
    // Bytes that are not UTF-8 read as '?', as characters without a form in
    // the lyrics files' code page do.
    std::replace(text.begin(), text.end(), U'\uFFFD', U'?');
    std::vector<std::u32string_view> lines = SplitLines(text);
    if (lines.size() < 3)
        throw LyricsProtocolError("歌词服务器的回答不完整");

    constexpr std::u32string_view kArtist = U"\" artist=\"";
    constexpr std::u32string_view kTitle = U"\" title=\"";
    constexpr std::u32string_view kEnd = U"\"></lrc>";
    std::vector<SearchResult> results;
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        const std::u32string_view line = Trim(lines[i]);
        const std::ptrdiff_t a = Pos(line, kArtist);
        const std::ptrdiff_t b = Pos(line, kTitle);
        const std::ptrdiff_t e = Pos(line, kEnd);
        results.push_back({Encode(Cut(line, 10, a - 1)),
                           Encode(ReplaceAmp(Cut(line, a + 10, b - 1))),
                           Encode(ReplaceAmp(Cut(line, b + 9, e - 1)))});
    }
    return results;
}

}  // namespace sonari
