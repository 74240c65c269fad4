#pragma once
// Tabout: The about box. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class Tabout : public QWidget {
    Q_OBJECT
  public:
    explicit Tabout(QWidget* parent = nullptr);
};

}  // namespace sonari
