#pragma once
// One synchronisation step of the lyrics window: the entries whose time key
// equals the position text ("mm:ss") are handled in order, so the last
// match decides the selection, the scroll and the strip's text. Applying
// only that last match leaves the windows exactly as applying each in turn
// would, and a file with thousands of equal keys costs one scroll a tick.

#include <optional>
#include <string>
#include <string_view>

#include "lyrics/lyrics_model.h"

namespace sonari {

struct SyncAction {
    int row = -1;            // the row to select; -1: nothing matched, change nothing
    bool focusList = false;  // give the list the focus (the window is visible)
    // The row brought to 100 pixels below the top of the list; -1 scrolls
    // to the very top (the match is row 0).
    int anchorRow = -1;
    // Two spaces, the row's lyric and CR LF, when the strip is visible.
    std::optional<std::string> stripText;
};

SyncAction SyncStep(const LyricsModel& model, std::string_view positionText, bool windowVisible,
                    bool stripVisible);

}  // namespace sonari
