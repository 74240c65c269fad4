#include "app/lrc_show.h"

namespace sonari {

TLrcShow::TLrcShow(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("歌词秀");
}

}  // namespace sonari
