#pragma once
// The saved playlist "plimo.log": where it lives, loading it at start and
// replacing it atomically after changes.

#include <sys/types.h>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "playlist/list_file.h"
#include "playlist/list_text.h"

namespace sonari {

inline constexpr char kSavedListName[] = "plimo.log";

// What the location depends on, gathered by DefaultSavedListPath() and given
// by hand in tests.
struct SavedListPlaces {
    std::string exeFolder;           // folder of the running executable
    bool exeFolderWritable = false;  // whether we may create files there
    std::string xdgDataHome;         // $XDG_DATA_HOME, may be empty
    std::string home;                // the user's home folder
};

// Where the list is kept, and where else it may be found at start.
struct SavedListPaths {
    // Implicit: a path alone is a list without a fallback.
    SavedListPaths(std::string listPath = {}, std::string fallbackPath = {})
        : path(std::move(listPath)), fallback(std::move(fallbackPath)) {}

    // "plimo.log" beside the executable when that folder is writable, else in
    // $XDG_DATA_HOME/sonari/ (an absolute XDG_DATA_HOME only, as the base
    // directory rules say), defaulting to ~/.local/share/sonari/.
    std::string path;
    // The list beside a program whose folder cannot be written: read at
    // start while `path` holds no list yet, never written. Empty otherwise.
    std::string fallback;
};

SavedListPaths ChooseSavedListPaths(const SavedListPlaces& places);
// The same for this process: the executable from /proc/self/exe.
SavedListPaths DefaultSavedListPaths();

enum class SaveStatus {
    Written,  // the file now holds the list
    // Skipped: an existing file is read-only or locked by another holder, or
    // could be read at start neither whole nor kept aside.
    Held,
    Failed,  // a step failed; the previous file is untouched; see `error`
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    std::string error;  // readable message when Failed
};

// write(2)'s contract; tests put a failing one in to stand for a full disk.
using WriteBytesFunction = std::function<ssize_t(int fd, const char* data, std::size_t size)>;

// The line at a position (0 <= index < count), asked once each, in order.
using ListLineSource = std::function<ListLine(std::size_t index)>;

// What the start-up load found.
struct SavedListStart {
    ListReadResult read;    // the entries; Missing: start empty and say nothing
    std::string keptAside;  // where the old list was kept, when it was kept
    // To tell the user once (a balloon: short title, text naming the file);
    // empty when all is well.
    std::string noticeTitle;
    std::string notice;
};

class SavedList {
  public:
    explicit SavedList(std::string path, std::string fallback = {});

    const std::string& Path() const { return m_path; }

    // Status Missing (with no error text) when there is no saved list yet:
    // the playlist then starts empty and nothing is reported.
    ListReadResult Load() const;

    // The load at start, while this process holds the single-instance lock:
    // removes the temporary files that saves cut short left behind, reads
    // the list (or the fallback while there is none), and keeps a list that
    // could be read only in part or not at all under a backup name beside it
    // before any save can replace it. When that backup cannot be made,
    // saves are held, so the list is never written over.
    SavedListStart LoadAtStart();

    // Removes our own temporary files beside the list (regular files named
    // as Save names them, owned by us); returns how many. Only safe while no
    // other save of ours can run, that is under the single-instance lock.
    std::size_t RemoveStaleTemporaries() const;

    // Replaces the file with the list (CR LF after every line): written to a
    // temporary file beside it, flushed to disk, then renamed over it, so a
    // crash or a full disk leaves the previous list whole. A link is saved
    // through: its final target is replaced, in the target's folder. An existing file
    // that cannot be opened for reading and writing, is marked read-only
    // (no write permission bit, which binds root too), or is locked with
    // flock by someone else is held: the save is skipped and the file never
    // rewritten. A missing folder is created.
    SaveResult Save(const std::vector<std::string>& fullPaths) const;
    // The same bytes from `count` lines given one at a time: written through
    // a small buffer, so a save costs no copy of the whole list.
    SaveResult Save(std::size_t count, const ListLineSource& lineAt) const;

    void SetWriteFunction(WriteBytesFunction write) { m_write = std::move(write); }

  private:
    std::string m_path;
    std::string m_fallback;
    WriteBytesFunction m_write;
    bool m_held = false;  // a list we could not read nor keep aside
};

}  // namespace sonari
