#pragma once
// TLrcShow: The lyrics window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class TLrcShow : public QWidget {
    Q_OBJECT
  public:
    explicit TLrcShow(QWidget* parent = nullptr);
};

}  // namespace sonari
