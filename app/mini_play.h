#pragma once
// Tminiplay: The mini player. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>
#include <memory>

namespace sonari {

class TVsComposer;
class TVsSkin;

class Tminiplay : public QWidget {
    Q_OBJECT
  public:
    explicit Tminiplay(QWidget* parent = nullptr);
    ~Tminiplay() override;

    TVsSkin* VsSkin1 = nullptr;

  private:
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
};

}  // namespace sonari
