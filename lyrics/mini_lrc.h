#pragma once
// Tminilrc: the desktop lyrics strip "MiniLrc", a borderless, always-on-top
// strip near the bottom of the screen showing the current line in large
// yellow letters. It has no lyrics logic: the lyrics window writes the line
// into Label1, and the strip's own timer gd lays it out, centred when it
// fits and as a left-running marquee when it is long.

#include <QTimer>
#include <QWidget>
#include <memory>

class QAction;
class QMenu;

namespace sonari {

class LyricsHost;
class TVsComposer;
class TVsLabel;
class TVsSkin;

class Tminilrc : public QWidget {
    Q_OBJECT
  public:
    explicit Tminilrc(LyricsHost& host, QWidget* parent = nullptr);
    ~Tminilrc() override;

    // At the bottom centre of the screen, on top.
    void ShowStrip();
    // The text of the current line, as the lyrics window sends it.
    void SetLyricText(const QString& text);
    void gdTimer();
    void N5Click();  // "保持最顶端"
    void N3Click();  // "字体"
    void N1Click();  // "还原"
    void N4Click();  // "关闭"

    TVsSkin* VsSkin1 = nullptr;
    TVsLabel* Label1 = nullptr;
    QTimer gd;
    QMenu* PopupMenu1 = nullptr;
    QAction* N5 = nullptr;
    QAction* N3 = nullptr;
    QAction* N2 = nullptr;
    QAction* N1 = nullptr;
    QAction* N4 = nullptr;

  private:
    void KeepOnTop();

    LyricsHost& m_host;
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
};

}  // namespace sonari
