#include "app/status_display.h"

#include <algorithm>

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
    tip += '\r';
    tip += kTrayMotto;
    return tip;
}

std::string SeekHoverHint(int x, int width, int minimum, int maximum) {
    std::int64_t value = minimum;
    if (width > 0 && maximum > minimum) {
        const std::int64_t clamped = std::clamp(x, 0, width);
        const std::int64_t span = static_cast<std::int64_t>(maximum) - minimum;
        // One step per second over the bar's width, rounded to the nearest.
        value += (clamped * span + width / 2) / width;
    }
    return "跳至" + MinutesSeconds(value);
}

std::optional<PlayMenuState> PlayMenuStateFor(DeviceMode mode) {
    switch (mode) {
        case DeviceMode::Playing:
            return PlayMenuState{"暂停", true};
        case DeviceMode::Paused:
            return PlayMenuState{"播放", true};
        case DeviceMode::Stopped:
            return PlayMenuState{"播放", false};
        default:
            return std::nullopt;
    }
}

}  // namespace sonari
