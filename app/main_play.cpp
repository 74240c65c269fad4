#include "app/main_play.h"

namespace sonari {

TMainPlay::TMainPlay(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("plimo play");
    // Designed place; the start-up placement moves it 100 ms later.
    setGeometry(323, 225, 320, 136);
}

}  // namespace sonari
