#pragma once
// TVision: The full-screen meter window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class TVision : public QWidget {
    Q_OBJECT
  public:
    explicit TVision(QWidget* parent = nullptr);
};

}  // namespace sonari
