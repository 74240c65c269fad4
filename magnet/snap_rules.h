#pragma once
// The magnet's rules on plain rectangles: while a window is dragged, each
// proposed rectangle P is corrected so that its edges snap to the work area
// and to the outside of the main window, and break away with a jump of A
// pixels when pulled further; the main window carries touching windows along.
//
// Outline of one correction (CorrectMove):
//   screen blocks left, right, up, down, each on the P the previous one left;
//   then main-window blocks up, down, left, right (not on the main window).
// A block runs only while the drag goes its way (P against the current
// rectangle C), performs at most one action, and each action stamps the time
// of its edge. Within 250 ms of a stamp a block holds the edge instead of
// testing for a jump, so a snapped edge stays put while the pointer moves on.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sonari {

// Screen pixels; right and bottom are exclusive (left + width).
struct MagnetRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    MagnetRect Translated(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    bool operator==(const MagnetRect&) const = default;
};

// How long a snap holds its edge.
inline constexpr std::int64_t kSnapHoldMs = 250;

// Milliseconds of a monotonic clock at the last action on each edge; empty
// (expired) until the first.
struct SnapStamps {
    std::optional<std::int64_t> left;
    std::optional<std::int64_t> right;
    std::optional<std::int64_t> top;
    std::optional<std::int64_t> bottom;
};

bool SnapExpired(const std::optional<std::int64_t>& stamp, std::int64_t now);

struct MagnetSettings {
    bool active = false;
    bool screenMagnet = true;
    int area = 15;  // the snap distance A
    bool formGlue = true;
    bool mainFormMagnet = false;
};

// The four screen blocks against the work area `work`.
MagnetRect ApplyScreenRules(MagnetRect p, const MagnetRect& c, const MagnetRect& work, int area,
                            SnapStamps& stamps, std::int64_t now);

// The four blocks against the main window's rectangle `main`.
MagnetRect ApplyMainWindowRules(MagnetRect p, const MagnetRect& c, const MagnetRect& main, int area,
                                SnapStamps& stamps, std::int64_t now);

// One proposed move of the owning window. `main` is the main window's
// rectangle, empty when there is none or the owner is the main window
// itself (a window does not dock to itself). Gluing is separate
// (GluedWindows) because it needs the final rectangle.
MagnetRect CorrectMove(const MagnetSettings& settings, SnapStamps& stamps, std::int64_t now,
                       const MagnetRect& proposed, const MagnetRect& current,
                       const MagnetRect& work, const std::optional<MagnetRect>& main);

// True when window `f` touches the window being dragged, `c`: one of its
// edges lies on the opposite edge of `c`. Only that one coordinate counts;
// the windows need not overlap along the edge.
bool TouchesForGlue(const MagnetRect& c, const MagnetRect& f);

// The indices of `others` that move with a window dragged from `c`; they
// move by the drag's final offset, so they stay touching.
std::vector<std::size_t> GluedWindows(const MagnetRect& c, const std::vector<MagnetRect>& others);

}  // namespace sonari
