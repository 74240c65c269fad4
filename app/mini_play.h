#pragma once
// Tminiplay: The mini player. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class Tminiplay : public QWidget {
    Q_OBJECT
  public:
    explicit Tminiplay(QWidget* parent = nullptr);
};

}  // namespace sonari
