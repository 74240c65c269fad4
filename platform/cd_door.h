#pragma once
// The CD drive's door. Without a drive the calls do nothing.

#include <memory>
#include <string>

namespace sonari {

class CdDoor {
  public:
    virtual ~CdDoor() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

// `device` is the drive's node; tests pass a path of their own.
std::unique_ptr<CdDoor> CreateCdDoor(const std::string& device = "/dev/cdrom");

}  // namespace sonari
