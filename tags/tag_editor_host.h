#pragma once
// What the tag editor asks of the rest of the player: the playlist's
// selected entry and the title of the track being played. Implemented in
// app/window_hosts.cpp.

#include <QString>
#include <optional>
#include <string>

namespace sonari {

class TagEditorHost {
  public:
    virtual ~TagEditorHost() = default;
    // The playlist's selected entry, or nothing: its full path (native
    // bytes) and its display title (its name without the last four
    // characters, UTF-8 as the track title line shows it).
    struct Entry {
        std::string fullPath;
        std::string title;
    };
    virtual std::optional<Entry> SelectedEntry() const = 0;
    virtual QString TrackTitleText() const = 0;
};

}  // namespace sonari
