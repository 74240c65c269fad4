/*
 * Constructs the lyrics editor window: frameless and titled, nothing more.
 */
#include "app/edit_lrc.h"

namespace sonari {

TEditLrc::TEditLrc(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("编辑歌词");
}

}  // namespace sonari
