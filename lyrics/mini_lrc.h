#pragma once
// Tminilrc: The desktop lyrics strip. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>
#include <memory>

namespace sonari {

class LyricsHost;

class TVsComposer;
class TVsSkin;

class Tminilrc : public QWidget {
    Q_OBJECT
  public:
    explicit Tminilrc(LyricsHost& host, QWidget* parent = nullptr);
    ~Tminilrc() override;

    TVsSkin* VsSkin1 = nullptr;

  private:
    LyricsHost& m_host;
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
};

}  // namespace sonari
