#pragma once
// TPlayList: the playlist window. Its list view shows the one playlist; the
// selected row is the current song (CurrentIndex) for the whole player.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playlist/playlist_model.h"
#include "playlist/saved_list.h"

class QAction;
class QMenu;
class QTreeView;

namespace sonari {

class Dialogs;
class Launcher;
class PlaylistHost;
class TVsComposer;
class TVsHotSpot;
class TVsLabel;
class TVsSkin;

class TPlayList : public QWidget {
    Q_OBJECT
  public:
    // `savedList` is where the automatic save writes "plimo.log" (and where
    // else the list may be found at start).
    TPlayList(PlaylistHost& host, Dialogs& dialogs, Launcher& launcher,
              const SavedListPaths& savedList, QWidget* parent = nullptr);
    ~TPlayList() override;

    // The playlist as the other windows use it.
    int Count() const;
    PlaylistEntry EntryAt(int index) const;
    int CurrentIndex() const;
    // Selects `index` (deselecting the previous row); -1 or a row outside
    // the list clears the selection.
    void SetCurrentIndex(int index);
    void AddEntry(const std::string& fullPath);
    void AddEntries(const std::vector<std::string>& fullPaths);
    // The load at start (SavedList::LoadAtStart): adds what was read and
    // returns what the caller reports (the lines handed to the list: empty).
    SavedListStart LoadSavedList();
    void RemoveSelected();
    // Removes row `index`. Another selected row stays selected; when the
    // removed row was selected, nothing is.
    void RemoveAt(int index);
    void Clear();
    // First row whose FullPath equals `fullPath` byte for byte, or -1.
    int Find(const std::string& fullPath) const;
    void FocusList();
    void MakeSelectedVisible();
    bool IsShowing() const { return isVisible(); }
    PlaylistModel& Model() { return m_model; }

    // Dropped local files, in the order given; set by the adders.
    std::function<void(const std::vector<std::string>&)> onDropFiles;

    // Handlers.
    void lv1DblClick();
    void lv1SelectItem();
    void lv1Change();
    void Timer1Timer();
    void VsHotSpot1Click();
    void N3Click();

    // Controls.
    TVsSkin* VsSkin1 = nullptr;
    TVsHotSpot* VsHotSpot1 = nullptr;
    TVsLabel* Label3 = nullptr;
    QTreeView* lv1 = nullptr;
    QMenu* list = nullptr;
    QAction* N47 = nullptr;
    QAction* N48 = nullptr;
    QAction* N49 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N6 = nullptr;
    QAction* N11 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QTimer Timer1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildList();
    void BuildMenu();

    PlaylistHost& m_host;
    Dialogs& m_dialogs;
    Launcher& m_launcher;
    std::unique_ptr<SavedList> m_savedList;
    PlaylistModel m_model;
    std::unique_ptr<TVsComposer> m_composer;  // VsComposer1
};

}  // namespace sonari
