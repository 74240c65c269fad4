#pragma once
// A CD door that only counts.

#include "platform/cd_door.h"

namespace sonari {

class FakeCdDoor final : public CdDoor {
  public:
    void Open() override { ++m_openCount; }
    void Close() override { ++m_closeCount; }

    int OpenCount() const { return m_openCount; }
    int CloseCount() const { return m_closeCount; }

  private:
    int m_openCount = 0;
    int m_closeCount = 0;
};

}  // namespace sonari
