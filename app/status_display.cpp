/*
 * Builds display strings from whole seconds through MinutesSeconds, and maps the device mode to
 * the menu state that Timer1 applies.
 */
#include "app/status_display.h"

#include "app/time_text.h"

namespace sonari {

namespace {
constexpr std::string_view kTrayMotto = "  ~Sonari,享受音乐盛宴~  ";
}  // namespace

std::string LengthTextOf(std::int64_t seconds) {
    return MinutesSeconds(seconds) + "   ";
}

std::string TrayTipFor(std::string_view title) {
    std::string tip(title);
    // The carriage return separates the title from the motto within the tip.
    tip += '\r';
    tip += kTrayMotto;
    return tip;
}

std::string SeekHoverHint(std::int64_t seconds) {
    return "跳至" + MinutesSeconds(seconds);
}

std::optional<PlayMenuState> PlayMenuStateFor(DeviceMode mode) {
    switch (mode) {
        case DeviceMode::Playing:
            return PlayMenuState{"暂停", true};
        case DeviceMode::Paused:
            return PlayMenuState{"播放", true};
        case DeviceMode::Stopped:
            return PlayMenuState{"播放", false};
        // Open and any other mode return nothing, which leaves the menu as it is.
        default:
            return std::nullopt;
    }
}

}  // namespace sonari
