#pragma once
// The CD drive's door. Without a drive the calls do nothing.

#include <memory>

namespace sonari {

class CdDoor {
public:
    virtual ~CdDoor() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

std::unique_ptr<CdDoor> CreateCdDoor();

}  // namespace sonari
