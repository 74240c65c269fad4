#pragma once
// TVision: The full-screen meter window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class MeterHost;

class TVision : public QWidget {
    Q_OBJECT
  public:
    explicit TVision(MeterHost& host, QWidget* parent = nullptr);

  private:
    MeterHost& m_host;
};

}  // namespace sonari
