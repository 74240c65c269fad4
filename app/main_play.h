#pragma once
// TMainPlay: the main window, hub of the player.

#include <QWidget>

namespace sonari {

class TMainPlay : public QWidget {
    Q_OBJECT
  public:
    explicit TMainPlay(QWidget* parent = nullptr);
};

}  // namespace sonari
