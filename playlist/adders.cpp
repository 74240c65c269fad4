#include "playlist/adders.h"

#include "playlist/playlist_model.h"

namespace sonari {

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
    const std::vector<std::string> files = dialogs.OpenFiles(hooks.owner, MediaFilesDialogOptions());
    if (files.empty()) return AddFilesResult::Cancelled;

    // Only the first chosen file is checked: the rest may be listed already.
    const int listed = model.Find(files.front());
    if (listed != -1) {
        dialogs.ShowMessage(hooks.owner, "已存在于播放列表中！", "提示", MessageIcon::Information);
        if (hooks.focusList) hooks.focusList();
        if (hooks.select) hooks.select(listed);
        return AddFilesResult::AlreadyListed;
    }

    model.AddEntries(files);
    if (hooks.enablePlay) hooks.enablePlay();
    if (hooks.select) hooks.select(0);
    return AddFilesResult::Added;
}

}  // namespace sonari
