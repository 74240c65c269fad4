#pragma once
// The ways songs enter the playlist from outside the list window: the files
// dialog, the folder scan, dropped files and list files. Each works on the
// model and takes the dialogs and the window's reactions as arguments, so
// the windows only wire them. All run on the UI thread.

#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

class QMimeData;
class QWidget;

namespace sonari {

class PlaylistModel;

// Files dialog: the four filters in order, several files, files must exist.
OpenFileOptions MediaFilesDialogOptions();

struct AddFilesHooks {
    QWidget* owner = nullptr;          // owner of the dialog and the message
    std::function<void(int)> select;   // set CurrentIndex
    std::function<void()> focusList;   // give lv1 the focus
    std::function<void()> enablePlay;  // enable btn1
};

enum class AddFilesResult { Cancelled, AlreadyListed, Added };

// N81Click. When the dialog's first chosen file is listed already (exact
// bytes of FullPath), says so, selects that entry and adds nothing; else adds
// every chosen file, enables play and selects the first entry of the list.
AddFilesResult AddMediaFiles(PlaylistModel& model, Dialogs& dialogs, const AddFilesHooks& hooks);

// The list view's selection, kept on its entry when a long addition resets
// the view.
struct SelectionHooks {
    std::function<int()> current;     // CurrentIndex, -1 for none
    std::function<void(int)> select;  // set CurrentIndex
};

// N9Click: asks for a folder and adds the ".mp3" files under it (any case,
// subfolders included). `pump` runs once per folder entry so the windows
// stay responsive; entries are added after the scan. The selected entry
// stays selected. Returns how many were added.
std::size_t AddMediaFolder(PlaylistModel& model, Dialogs& dialogs, QWidget* owner,
                           const std::function<void()>& pump, const SelectionHooks& selection = {});

// Drop on the main or the playlist window.
inline constexpr const char* kUnsupportedFileText = "不支持播放此类文件！";

struct DropHooks {
    // Opens and plays the entry's file at once; false when the media device
    // cannot open or start it (the entry stays listed).
    std::function<bool(const std::string& fullPath)> playNow;
    // Reports "不支持播放此类文件！" the window's way.
    std::function<void(const QString& text)> report;
};

// The local files of a drop (text/uri-list) as native path bytes, in the
// order given; other URLs are left out, and a drop gives at most
// kMaxDroppedFiles paths.
inline constexpr std::size_t kMaxDroppedFiles = 10000;
std::vector<std::string> DroppedLocalFiles(const QMimeData& data);

// Adds and plays each dropped path in order. The first path without one of
// the extensions ".mp3", ".wma", ".wav", ".mp2" (exactly, lower case) is
// reported and ends the drop; the paths after it are ignored. Returns how
// many were added.
std::size_t DropFiles(PlaylistModel& model, const std::vector<std::string>& paths,
                      const DropHooks& hooks);

// "加载列表": the one filter of list files; the file need not exist.
OpenFileOptions ListFileDialogOptions();

struct LoadListResult {
    bool chosen = false;
    std::size_t added = 0;
    std::string error;  // readable; nothing was added
};

// N35Click: appends every line of a chosen list file as an entry. The caller
// enables btn1 unless `error` is set, and shows `error` in an error box.
// The selected entry stays selected.
LoadListResult LoadListFile(PlaylistModel& model, Dialogs& dialogs, QWidget* owner,
                            const SelectionHooks& selection = {});

}  // namespace sonari
