#include "app/mini_lrc.h"

namespace sonari {

Tminilrc::Tminilrc(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("MiniLrc");
}

}  // namespace sonari
