#include "lyrics/edit_lrc.h"

#include "lyrics/lyrics_host.h"

namespace sonari {

TEditLrc::TEditLrc(LyricsHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host) {
    setWindowTitle("编辑歌词");
}

}  // namespace sonari
