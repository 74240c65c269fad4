#include "platform/screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace sonari {

namespace {

ScreenRect ToScreenRect(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

// Asked each time: the primary screen and its panels may change while the
// program runs. Without a screen every rectangle is empty.
class QtScreen final : public Screen {
  public:
    ScreenRect Geometry() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? ToScreenRect(s->geometry()) : ScreenRect{};
    }
    ScreenRect WorkArea() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? ToScreenRect(s->availableGeometry()) : ScreenRect{};
    }
};

}  // namespace

std::unique_ptr<Screen> CreateScreen() {
    return std::make_unique<QtScreen>();
}

}  // namespace sonari
