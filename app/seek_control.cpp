#include "app/seek_control.h"

namespace sonari {

std::optional<std::int64_t> SeekControl::TrackBar1Change(int barSeconds,
                                                         std::int64_t devicePositionMs,
                                                         DeviceMode mode) {
    if (m_program == 0 && devicePositionMs / 1000 != barSeconds)
        m_userSeek = true;
    const bool seek =
        m_userSeek && m_program == 0 && (mode == DeviceMode::Playing || mode == DeviceMode::Open);
    m_userSeek = false;
    if (!seek)
        return std::nullopt;
    return static_cast<std::int64_t>(barSeconds) * 1000;
}

}  // namespace sonari
