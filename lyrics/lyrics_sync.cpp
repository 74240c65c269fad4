/*
 * Picks one tick's selection by scanning the entries from the end, so the first key equal to the
 * position text is the last match in file order; with no match every field keeps its default.
 */
#include "lyrics/lyrics_sync.h"

namespace sonari {

SyncAction SyncStep(const LyricsModel& model, std::string_view positionText, bool windowVisible,
                    bool stripVisible) {
    SyncAction action;
    const auto& entries = model.entries;
    // Decrementing in the condition visits size-1 down to 0, and an empty list runs no iteration.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (TimeKey(entries[i]) == positionText) {
            action.row = static_cast<int>(i);
            break;
        }
    }
    if (action.row < 0)
        return action;
    action.focusList = windowVisible;
    // Row 0 gives -1, which scrolls to the very top.
    action.anchorRow = action.row - 1;
    if (stripVisible) {
        const std::string_view lyric = DisplayText(entries[static_cast<std::size_t>(action.row)]);
        action.stripText = "  " + std::string(lyric) + "\r\n";
    }
    return action;
}

}  // namespace sonari
