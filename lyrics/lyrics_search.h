#pragma once
// The search window's logic: the query prefilled from the track's title,
// the two requests, the countdown to the automatic download, and saving a
// downloaded text as the song's lyrics file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lyrics/lrc_file.h"
#include "lyrics/lyrics_protocol.h"
#include "platform/http_client.h"

namespace sonari {

struct QueryFields {
    std::string artist;
    std::string title;
    bool operator==(const QueryFields&) const = default;
};

// A title without "-" is all title (spaces kept). Otherwise spaces go and
// the text splits at each "-" (a field starting with a double quote runs to
// its closing quote, "" standing for one quote): artist, then title; further
// fields are ignored.
QueryFields PrefillFromTrackTitle(std::string_view trackTitle);

// Both requests carry these headers.
std::vector<HttpHeader> LyricsRequestHeaders();

// The search answer's candidates. Throws HttpError or LyricsProtocolError.
std::vector<SearchResult> SearchLyrics(HttpClient& http, const std::string& url);

// The downloaded lyrics (UTF-8, as the server sent them). Throws HttpError,
// or LyricsProtocolError for an empty answer.
std::string DownloadLyrics(HttpClient& http, const std::string& url);

// Ten one-second steps to the automatic download of the last candidate.
class AutoDownloadCountdown {
  public:
    static constexpr int kSteps = 10;
    enum class Step {
        Stopped,   // the window is hidden or the user ticked "自动关闭"
        Counting,  // Remaining() went down by one
        Expired,   // take the last candidate now
    };

    Step Next(bool windowVisible, bool autoCloseTicked);
    int Remaining() const { return m_remaining; }
    // The check box's caption while counting.
    std::string Caption() const;

  private:
    int m_remaining = kSteps;
};

// The song's lyrics file: its folder, its name without the extension (from
// the last "." of the name on), ".lrc". Empty for an empty path.
std::string LyricsPathOfSong(std::string_view songPath);

// Writes a downloaded text as the lyrics file of `songPath`, atomically,
// replacing a readable file of that name. Code page 936 when it holds every
// character; otherwise the UTF-8 text unchanged, which the loader also
// reads, so no character is lost. Returns false (writing nothing) when there
// is no song. Throws LyricsFileError when the
// file cannot be written, or when a file of that name exists but cannot be
// read (it is left as it was).
bool SaveDownloadedLyrics(std::string_view songPath, std::string_view utf8Text);

}  // namespace sonari
