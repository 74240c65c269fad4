#pragma once
// TEditLrc: The lyrics editor. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class TEditLrc : public QWidget {
    Q_OBJECT
  public:
    explicit TEditLrc(QWidget* parent = nullptr);
};

}  // namespace sonari
