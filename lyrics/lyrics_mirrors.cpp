/*
 * Resolves the lyrics server's two hosts from a comma-separated setting laid over built-in
 * defaults, and builds a mirror's service URL. FromEnvironment reads the variable and hands its
 * value to FromSetting.
 */
#include "lyrics/lyrics_mirrors.h"

#include <cstdlib>

namespace sonari {

namespace {

// Placeholders under a reserved domain: they never resolve, so an
// unconfigured install reports a network error instead of asking a stranger.
constexpr std::array<const char*, 2> kDefaultHosts = {"lyrics-ct.sonari.invalid",
                                                      "lyrics-cnc.sonari.invalid"};

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

}  // namespace

LyricsMirrors LyricsMirrors::FromSetting(std::string_view value) {
    LyricsMirrors mirrors{{kDefaultHosts[0], kDefaultHosts[1]}};
    // Each host slot takes one comma-separated item in turn. For " a:81 , " slot 0 becomes "a:81"
    // and slot 1 keeps its default because its item trims to empty. Items past the second are
    // ignored.
    for (std::string& host : mirrors.hosts) {
        const std::size_t comma = value.find(',');
        const std::string_view item = TrimSpaces(value.substr(0, comma));
        if (!item.empty())
            host = item;
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    return mirrors;
}

LyricsMirrors LyricsMirrors::FromEnvironment() {
    const char* value = std::getenv(kLyricsMirrorsVariable);
    // An unset variable parses as an empty setting, so both defaults stay.
    return FromSetting(value ? value : "");
}

std::string LyricsMirrors::Base(int mirrorIndex) const {
    // Any index outside 0 and 1 gives an empty string.
    if (mirrorIndex < 0 || mirrorIndex >= static_cast<int>(hosts.size()))
        return {};
    return "http://" + hosts[static_cast<std::size_t>(mirrorIndex)] + "/dll/lyricsvr.dll";
}

}  // namespace sonari
