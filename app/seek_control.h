#pragma once
// When a change of the seek bar's position becomes a seek. The bar calls its
// change handler for every change, the timers' own updates included; those
// put the bar on the device's second and must never seek (a seek restarts
// the output and would be heard). A move by the user to another second
// seeks there and plays on while the device plays; while paused or stopped
// it only moves the bar, and the next playing tick puts the bar back.

#include <cstdint>
#include <optional>

#include "platform/media_device.h"

namespace sonari {

class SeekControl {
  public:
    // Held by the timers while they set the bar's range and position.
    class ProgramUpdate {
      public:
        explicit ProgramUpdate(SeekControl& control) : m_control(control) { ++m_control.m_program; }
        ~ProgramUpdate() { --m_control.m_program; }
        ProgramUpdate(const ProgramUpdate&) = delete;
        ProgramUpdate& operator=(const ProgramUpdate&) = delete;

      private:
        SeekControl& m_control;
    };

    // TrackBar1Change: the bar now stands at `barSeconds`. Returns the
    // target in milliseconds when the device is to seek there and play on.
    // Clears UserSeek in every case.
    std::optional<std::int64_t> TrackBar1Change(int barSeconds, std::int64_t devicePositionMs,
                                                DeviceMode mode);

    bool UserSeek() const { return m_userSeek; }
    void SetUserSeek(bool value) { m_userSeek = value; }

  private:
    bool m_userSeek = false;
    int m_program = 0;
};

}  // namespace sonari
