#include "app/about.h"

namespace sonari {

Tabout::Tabout(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("简明介绍");
}

}  // namespace sonari
