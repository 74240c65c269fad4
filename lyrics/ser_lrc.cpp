#include "lyrics/ser_lrc.h"

#include "lyrics/lyrics_host.h"

namespace sonari {

TSerLrc::TSerLrc(LyricsHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host) {
    setWindowTitle("网上搜索歌词");
}

}  // namespace sonari
