#pragma once
// What the meter windows ask of the main window. Implemented in
// app/window_hosts.cpp.

namespace sonari {

class MeterHost {
  public:
    virtual ~MeterHost() = default;
    // The device plays (the meters run only then).
    virtual bool IsPlaying() const = 0;
};

}  // namespace sonari
