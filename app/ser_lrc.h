#pragma once
// TSerLrc: The lyrics search window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class TSerLrc : public QWidget {
    Q_OBJECT
  public:
    explicit TSerLrc(QWidget* parent = nullptr);
};

}  // namespace sonari
