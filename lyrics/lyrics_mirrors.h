#pragma once
// The two mirrors of the lyrics server (one per carrier network; the search
// window's radio group picks one). Hosts are configuration: built-in
// defaults, replaced by SONARI_LYRICS_MIRRORS="host[:port],host[:port]"
// (an empty item keeps that mirror's default).

#include <array>
#include <string>
#include <string_view>

namespace sonari {

struct LyricsMirrors {
    std::array<std::string, 2> hosts;

    // The defaults, overridden by the environment variable when it is set.
    static LyricsMirrors FromEnvironment();
    // Parses the variable's value over the defaults.
    static LyricsMirrors FromSetting(std::string_view value);

    // "http://<host>/dll/lyricsvr.dll" of mirror 0 or 1; empty for any other
    // index.
    std::string Base(int mirrorIndex) const;
};

inline constexpr char kLyricsMirrorsVariable[] = "SONARI_LYRICS_MIRRORS";

}  // namespace sonari
