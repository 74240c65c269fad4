#pragma once
// TLrcShow: The lyrics window. A hidden shell until its own
// behaviour is built: created once at start, never shown yet.

#include <QWidget>
#include <memory>

namespace sonari {

class TVsComposer;
class TVsSkin;

class TLrcShow : public QWidget {
    Q_OBJECT
  public:
    explicit TLrcShow(QWidget* parent = nullptr);
    ~TLrcShow() override;

    TVsSkin* VsSkin1 = nullptr;

  private:
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
};

}  // namespace sonari
