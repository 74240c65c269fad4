#pragma once
// TLrcShow: The lyrics window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>
#include <memory>

namespace sonari {

class LyricsHost;

class TVsComposer;
class TVsSkin;

class TLrcShow : public QWidget {
    Q_OBJECT
  public:
    explicit TLrcShow(LyricsHost& host, QWidget* parent = nullptr);
    ~TLrcShow() override;

    TVsSkin* VsSkin1 = nullptr;

  private:
    LyricsHost& m_host;
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
};

}  // namespace sonari
