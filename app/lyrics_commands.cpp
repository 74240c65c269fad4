/*
 * Carries out the main window's lyrics commands on the other windows. chk1Click shows or hides the
 * lyrics window; N44 picks the lyrics window, N79 the mini strip, N83 copies a chosen LRC file to
 * the current song's lyrics path and loads it, N84 opens the editor. A LyricsFileError from
 * loading or copying is shown in an error box instead of being thrown on.
 */
#include "app/lyrics_commands.h"

#include <QAction>
#include <QCheckBox>

#include "app/app_windows.h"
#include "app/main_play.h"
#include "app/services.h"
#include "lyrics/edit_lrc.h"
#include "lyrics/lrc_file.h"
#include "lyrics/lrc_show.h"
#include "lyrics/mini_lrc.h"
#include "lyrics/ser_lrc.h"
#include "platform/dialogs.h"

namespace sonari {

LyricsCommands::LyricsCommands(TMainPlay& main, AppWindows& windows, Services& services)
    : m_main(main), m_windows(windows), m_services(services) {}

// A partly checked box is not ticked.
bool LyricsCommands::LyricsTicked() const {
    // Grey counts as unticked.
    return m_main.chk1->checkState() == Qt::Checked;
}

void LyricsCommands::ReportError(const QString& text) {
    m_services.dialogs->ShowMessage(&m_main, text, "Sonari", MessageIcon::Error);
}

void LyricsCommands::LoadLyrics(const std::string& songPath) {
    try {
        m_windows.LrcShow->loadlrc(songPath);
    } catch (const LyricsFileError& e) {
        ReportError(QString::fromStdString(e.what()));
    }
}

void LyricsCommands::chk1Click() {
    if (!LyricsTicked()) {
        m_windows.LrcShow->hide();
        return;
    }
    // The lyrics window and the mini strip are not shown together.
    m_windows.minilrc->hide();
    m_windows.LrcShow->ShowBeside();
    if (m_main.IsPlaying())
        LoadLyrics(m_main.CurrentFile());
}

void LyricsCommands::N44Click() {
    // Ticking runs the action once when the state changes; it runs once more
    // below either way.
    m_main.chk1->setCheckState(Qt::Checked);
    m_main.N44->setChecked(true);
    m_main.N79->setChecked(false);
    chk1Click();
}

void LyricsCommands::N79Click() {
    m_main.N79->setChecked(true);
    m_main.N44->setChecked(false);
    // The strip and hide steps come after the tick, so whatever the tick runs, the strip ends
    // shown and the lyrics window hidden.
    if (!LyricsTicked()) {
        m_main.chk1->setCheckState(Qt::Checked);
        m_windows.LrcShow->ShowBeside();
    }
    m_windows.minilrc->ShowStrip();
    m_windows.LrcShow->hide();
}

void LyricsCommands::N83Click() {
    if (!m_main.IsPlaying()) {
        m_main.ShowBalloon(QString(), "未播放啦~");
        return;
    }
    OpenFileOptions options;
    options.filters = {FileFilter{"LRC歌词文件", {"*.LRC"}}};
    // An empty choice means the dialog was cancelled and nothing changes; of several files only
    // the first is used.
    const std::vector<std::string> chosen = m_services.dialogs->OpenFiles(&m_main, options);
    if (chosen.empty())
        return;
    TLrcShow& show = *m_windows.LrcShow;
    show.ClearRows();
    const std::string song = m_main.CurrentFile();
    try {
        // The lines are copied as bytes, so the copy keeps the chosen
        // file's encoding.
        std::string bytes;
        for (const std::string& line : ReadLrcRawLines(chosen.front()))
            bytes.append(line).append("\r\n");
        // On a read or write failure the error is shown and nothing is reloaded.
        WriteLrcBytes(LyricsFilePath(song), bytes);
    } catch (const LyricsFileError& e) {
        ReportError(QString::fromStdString(e.what()));
        return;
    }
    show.ClearRows();
    if (LyricsTicked()) {
        LoadLyrics(song);
    } else {
        // Relies on the tick running chk1Click, as N44Click notes, which shows the window and
        // loads the lyrics while playing.
        m_main.chk1->setCheckState(Qt::Checked);
    }
}

void LyricsCommands::N84Click() {
    // The lyrics window's timer is stopped before the box is unticked and the editor is shown.
    m_windows.LrcShow->tmr1.stop();
    m_main.chk1->setCheckState(Qt::Unchecked);
    m_windows.EditLrc->show();
    m_windows.LrcShow->CloseLyrics();
}

}  // namespace sonari
