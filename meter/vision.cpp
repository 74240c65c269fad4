#include "meter/vision.h"

#include "meter/meter_host.h"

namespace sonari {

TVision::TVision(MeterHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host) {
    setWindowTitle("Vision");
}

}  // namespace sonari
