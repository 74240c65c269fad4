/*
 * Adds songs to the playlist model from the files dialog, a folder scan, a drop and a list file.
 * Each path gathers its whole set of paths before touching the model, then adds them in one call
 * or, for drops, one entry at a time. Folder and list additions go through AddKeepingSelection so
 * the view's selected entry is selected again; the files dialog instead selects the first entry. A
 * cancelled dialog leaves the model unchanged.
 */
#include "playlist/adders.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "playlist/drop_rule.h"
#include "playlist/folder_scan.h"
#include "playlist/list_file.h"
#include "playlist/playlist_model.h"

namespace sonari {

namespace {

// The selected index goes into AddEntries, and the index it returns is selected again; with
// nothing selected, or without a select hook, no selection is set.
void AddKeepingSelection(PlaylistModel& model, const std::vector<std::string>& paths,
                         const SelectionHooks& selection) {
    const int current = selection.current ? selection.current() : -1;
    const int moved = model.AddEntries(paths, current);
    if (current != -1 && selection.select)
        selection.select(moved);
}

}  // namespace

OpenFileOptions MediaFilesDialogOptions() {
    OpenFileOptions options;
    options.filters = {
        {"MP3文件(*.mp3)", {"*.MP3"}},
        {"WMA文件(*.wma)", {"*.wma"}},
        {"WAV音频文件(*.wav)", {"*.wav"}},
        {"所有支持的格式(Mp3/wma/wav)", {"*.MP3", "*.wma", "*.wav"}},
    };
    options.multiple = true;
    options.mustExist = true;
    return options;
}

AddFilesResult AddMediaFiles(PlaylistModel& model, Dialogs& dialogs, const AddFilesHooks& hooks) {
    const std::vector<std::string> files =
        dialogs.OpenFiles(hooks.owner, MediaFilesDialogOptions());
    if (files.empty())
        return AddFilesResult::Cancelled;

    // Only the first chosen file is checked: the rest may be listed already.
    const int listed = model.IndexOfFullPath(files.front());
    // A listed first file stops the whole addition: none of the chosen files is added.
    if (listed != -1) {
        dialogs.ShowMessage(hooks.owner, "已存在于播放列表中！", "提示", MessageIcon::Information);
        if (hooks.focusList)
            hooks.focusList();
        if (hooks.select)
            hooks.select(listed);
        return AddFilesResult::AlreadyListed;
    }

    model.AddEntries(files);
    if (hooks.enablePlay)
        hooks.enablePlay();
    // Index 0 is the first entry of the whole list, not the first file just added.
    if (hooks.select)
        hooks.select(0);
    return AddFilesResult::Added;
}

std::size_t AddMediaFolder(PlaylistModel& model, Dialogs& dialogs, QWidget* owner,
                           const std::function<void()>& pump, const SelectionHooks& selection) {
    const std::optional<std::string> folder = dialogs.ChooseFolder(owner, "请选择目录");
    if (!folder)
        return 0;
    // Other commands may run inside the pump, a second scan too; this scan's
    // entries go in only once it has returned its whole list.
    const ScanResult found = ScanFolder(*folder, ".mp3", pump);
    // An empty scan returns before the model or the selection is touched.
    if (found.paths.empty())
        return 0;
    AddKeepingSelection(model, found.paths, selection);
    return found.paths.size();
}

std::vector<std::string> DroppedLocalFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    // URLs that are not local files are skipped and do not count toward the cap.
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        if (paths.size() >= kMaxDroppedFiles)
            break;
        // encodeName turns the Qt path into the local file system's byte encoding.
        paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return paths;
}

std::size_t DropFiles(PlaylistModel& model, const std::vector<std::string>& paths,
                      const DropHooks& hooks) {
    std::size_t added = 0;
    for (const std::string& path : paths) {
        if (!IsDroppableMedia(path)) {
            if (hooks.report)
                hooks.report(kUnsupportedFileText);
            // Entries added before the unsupported path stay in the list.
            break;
        }
        // The entry is listed before it is played, so a failed play still leaves it added and
        // counted.
        model.AddEntry(path);
        ++added;
        // A file the device cannot open stays listed; playing it later
        // removes it with its own report.
        if (hooks.playNow && !hooks.playNow(path) && hooks.report) {
            hooks.report(kUnsupportedFileText);
        }
    }
    return added;
}

OpenFileOptions ListFileDialogOptions() {
    OpenFileOptions options;
    options.filters = {{"播放列表(*.m3u/m3u8/ini)", {"*.m3u", "*.m3u8", "*.ini"}}};
    options.multiple = false;
    options.mustExist = false;
    return options;
}

LoadListResult LoadListFile(PlaylistModel& model, Dialogs& dialogs, QWidget* owner,
                            const SelectionHooks& selection) {
    LoadListResult result;
    const std::vector<std::string> chosen = dialogs.OpenFiles(owner, ListFileDialogOptions());
    if (chosen.empty())
        return result;
    result.chosen = true;
    // Read whole before adding anything, so a failure leaves the list as it was.
    ListReadResult read = ReadListFile(chosen.front());
    if (!read.Ok()) {
        // The reader's own error text is used when it has one, else a general message.
        result.error = read.error.empty() ? "无法读取播放列表文件" : read.error;
        return result;
    }
    AddKeepingSelection(model, read.lines, selection);
    result.added = read.lines.size();
    return result;
}

}  // namespace sonari
