#pragma once
// The saved playlist "plimo.log": where it lives, loading it at start and
// replacing it atomically after changes.

#include <sys/types.h>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "playlist/list_file.h"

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

// "plimo.log" beside the executable when that folder is writable, else in
// $XDG_DATA_HOME/sonari/ (an absolute XDG_DATA_HOME only, as the base
// directory rules say), defaulting to ~/.local/share/sonari/.
std::string ChooseSavedListPath(const SavedListPlaces& places);
// The same for this process: the executable from /proc/self/exe.
std::string DefaultSavedListPath();

enum class SaveStatus {
    Written,  // the file now holds the list
    Held,     // an existing file is read-only or locked by another holder: skipped
    Failed,   // a step failed; the previous file is untouched; see `error`
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    std::string error;  // readable message when Failed
};

// write(2)'s contract; tests put a failing one in to stand for a full disk.
using WriteBytesFunction = std::function<ssize_t(int fd, const char* data, std::size_t size)>;

class SavedList {
  public:
    explicit SavedList(std::string path);

    const std::string& Path() const { return m_path; }

    // Status Missing (with no error text) when there is no saved list yet:
    // the playlist then starts empty and nothing is reported.
    ListReadResult Load() const;

    // Replaces the file with the list (CR LF after every line): written to a
    // temporary file beside it, flushed to disk, then renamed over it, so a
    // crash or a full disk leaves the previous list whole. An existing file
    // that cannot be opened for reading and writing, is marked read-only
    // (no write permission bit, which binds root too), or is locked with
    // flock by someone else is held: the save is skipped and the file never
    // rewritten. A missing folder is created.
    SaveResult Save(const std::vector<std::string>& fullPaths) const;

    void SetWriteFunction(WriteBytesFunction write) { m_write = std::move(write); }

  private:
    std::string m_path;
    WriteBytesFunction m_write;
};

}  // namespace sonari
