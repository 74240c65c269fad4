#pragma once
// TLrcShow: the lyrics window "歌词秀". It owns the lyrics model of the song
// and the timer tmr1 that follows the position text four times a second,
// selects the current line and hands it to the desktop strip; the timer
// keeps running while the window is hidden, since the strip depends on it.

#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "lyrics/lyrics_model.h"

class QAction;
class QMenu;
class QTreeView;

namespace sonari {

class LyricsHost;
class LyricsRows;
class TVsComposer;
class TVsSkin;

class TLrcShow : public QWidget {
    Q_OBJECT
  public:
    explicit TLrcShow(LyricsHost& host, QWidget* parent = nullptr);
    ~TLrcShow() override;

    // Builds the model of the song's lyrics file and fills the rows; starts
    // tmr1 after a successful read. A missing file shows the search window.
    // Throws LyricsFileError when the file exists but cannot be read (the
    // model is then empty and tmr1 as it was).
    void loadlrc(const std::string& songPath);
    // The synchronisation step.
    void tmr1Timer();
    // Removes the rows; the model empties with them, so row i stays entry i.
    void ClearRows();
    // Beside the main window, fading in over 800 ms.
    void ShowBeside();
    // Stops tmr1, removes the rows and discards the model, then fades out.
    void CloseLyrics();

    // Nothing before the first load and after a close.
    const std::optional<LyricsModel>& Model() const { return m_model; }

    TVsSkin* VsSkin1 = nullptr;
    QTreeView* lv1 = nullptr;
    QTimer tmr1;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildList();
    void FormCloseQuery();
    void Fade(qreal to);

    LyricsHost& m_host;
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
    std::optional<LyricsModel> m_model;
    LyricsRows* m_rows = nullptr;
    QPropertyAnimation m_fade;
};

}  // namespace sonari
