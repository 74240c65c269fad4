#include "lyrics/lyrics_search.h"

#include <filesystem>
#include <fstream>

#include "platform/codepage.h"

namespace sonari {

namespace {

// Splits at each "-"; a field that opens with a quote runs to the closing
// quote, and what follows it up to the next "-" is dropped.
std::vector<std::string> SplitFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < text.size() && text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            while (i < text.size() && text[i] != '-')
                ++i;
        } else {
            while (i < text.size() && text[i] != '-')
                field += text[i++];
        }
        fields.push_back(std::move(field));
        if (i >= text.size())
            break;
        ++i;  // the "-"
    }
    return fields;
}

}  // namespace

QueryFields PrefillFromTrackTitle(std::string_view trackTitle) {
    if (trackTitle.find('-') == std::string_view::npos)
        return {std::string(), std::string(trackTitle)};
    std::string squeezed;
    for (char c : trackTitle) {
        if (c != ' ')
            squeezed += c;
    }
    const std::vector<std::string> fields = SplitFields(squeezed);
    return {fields[0], fields.size() > 1 ? fields[1] : std::string()};
}

std::vector<HttpHeader> LyricsRequestHeaders() {
    return {{"Accept", "text/html, */*"}, {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
}

std::vector<SearchResult> SearchLyrics(HttpClient& http, const std::string& url) {
    return ParseSearchAnswer(http.Get(url, LyricsRequestHeaders()));
}

std::string DownloadLyrics(HttpClient& http, const std::string& url) {
    std::string body = http.Get(url, LyricsRequestHeaders());
    // An empty answer is the server failing, not lyrics: writing it would
    // replace the song's lyrics with nothing.
    if (body.empty())
        throw LyricsProtocolError("歌词服务器没有返回歌词");
    return body;
}

AutoDownloadCountdown::Step AutoDownloadCountdown::Next(bool windowVisible, bool autoCloseTicked) {
    if (!windowVisible || autoCloseTicked) {
        m_remaining = kSteps;
        return Step::Stopped;
    }
    if (--m_remaining > 0)
        return Step::Counting;
    m_remaining = kSteps;
    return Step::Expired;
}

std::string AutoDownloadCountdown::Caption() const {
    return std::to_string(m_remaining) + "秒后自动选择关闭";
}

std::string LyricsPathOfSong(std::string_view songPath) {
    return songPath.empty() ? std::string() : LyricsFilePath(std::string(songPath));
}

bool SaveDownloadedLyrics(std::string_view songPath, std::string_view utf8Text) {
    const std::string path = LyricsPathOfSong(songPath);
    if (path.empty())
        return false;

    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status)) {
        // What cannot be read is never written over: it may be lyrics the
        // user cannot see right now, and the download cannot bring it back.
        if (!std::filesystem::is_regular_file(status) || !std::ifstream(path, std::ios::binary))
            throw LyricsFileError("无法读取已有的歌词文件“" + path + "”，没有覆盖它");
    }

    std::string bytes;
    if (IsValidUtf8(utf8Text)) {
        std::string gbk = Utf8ToCp936(utf8Text);
        bytes = Cp936ToUtf8(gbk) == utf8Text ? std::move(gbk) : std::string(utf8Text);
    } else {
        bytes = Utf8ToCp936(utf8Text);
    }

    WriteLrcBytes(path, bytes);
    return true;
}

}  // namespace sonari
