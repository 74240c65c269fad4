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
    // Full path and file name of the playlist's selected entry, or nothing.
    struct Entry {
        std::string fullPath;
        std::string name;
    };
    virtual std::optional<Entry> SelectedEntry() const = 0;
    virtual QString TrackTitleText() const = 0;
};

}  // namespace sonari
