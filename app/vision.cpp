/*
 * Builds the frameless meter window shell and gives it its title.
 */
#include "app/vision.h"

namespace sonari {

TVision::TVision(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    setWindowTitle("Vision");
}

}  // namespace sonari
