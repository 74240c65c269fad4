#pragma once
// TEditLrc: The lyrics editor. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>

namespace sonari {

class LyricsHost;

class TEditLrc : public QWidget {
    Q_OBJECT
  public:
    explicit TEditLrc(LyricsHost& host, QWidget* parent = nullptr);

  private:
    LyricsHost& m_host;
};

}  // namespace sonari
