#pragma once
// TSerLrc: The lyrics search window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class LyricsHost;

class TSerLrc : public QWidget {
    Q_OBJECT
  public:
    explicit TSerLrc(LyricsHost& host, QWidget* parent = nullptr);

  private:
    LyricsHost& m_host;
};

}  // namespace sonari
