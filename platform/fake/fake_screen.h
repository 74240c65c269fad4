#pragma once
// A screen of the test's choosing: 1920 x 1080 with a 40-pixel panel at the
// bottom unless set otherwise.

#include "platform/screen.h"

namespace sonari {

class FakeScreen final : public Screen {
  public:
    ScreenRect Geometry() const override { return m_geometry; }
    ScreenRect WorkArea() const override { return m_workArea; }

    void SetGeometry(ScreenRect r) { m_geometry = r; }
    void SetWorkArea(ScreenRect r) { m_workArea = r; }

  private:
    ScreenRect m_geometry{0, 0, 1920, 1080};
    ScreenRect m_workArea{0, 0, 1920, 1040};
};

}  // namespace sonari
