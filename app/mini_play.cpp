#include "app/mini_play.h"

namespace sonari {

Tminiplay::Tminiplay(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("Sonari");
}

}  // namespace sonari
