/*
 * Builds the frameless lyrics-search window with its title; it has no other behaviour.
 */
#include "app/ser_lrc.h"

namespace sonari {

TSerLrc::TSerLrc(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("网上搜索歌词");
}

}  // namespace sonari
