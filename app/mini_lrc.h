#pragma once
// Tminilrc: The desktop lyrics strip. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class Tminilrc : public QWidget {
    Q_OBJECT
  public:
    explicit Tminilrc(QWidget* parent = nullptr);
};

}  // namespace sonari
