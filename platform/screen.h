#pragma once
// The primary screen, as the window placement rules see it.

#include <memory>

namespace sonari {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Screen {
  public:
    virtual ~Screen() = default;
    virtual ScreenRect Geometry() const = 0;  // whole primary screen
    virtual ScreenRect WorkArea() const = 0;  // without panels and docks
};

std::unique_ptr<Screen> CreateScreen();

}  // namespace sonari
