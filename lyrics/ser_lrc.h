#pragma once
// TSerLrc: the lyrics search window "网上搜索歌词". Shown, it fills artist and
// title from the track's title and searches; ten seconds after a search
// with results it downloads the last candidate unless "自动关闭" is ticked;
// a double-click downloads the chosen one. The download is written beside
// the track playing at that moment and shown by the lyrics window.
//
// Both requests run on a worker thread (a slow server never freezes the
// player); their results come back to the UI thread as queued calls tagged
// with a request number, so the answer to a superseded search is dropped.
// While a search runs, "搜索" is disabled.

#include <QWidget>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lyrics/lyrics_mirrors.h"
#include "lyrics/lyrics_search.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace sonari {

class Dialogs;
class HttpClient;
class SerLrcHost;

class TSerLrc : public QWidget {
    Q_OBJECT
  public:
    TSerLrc(SerLrcHost& host, HttpClient& http, Dialogs& dialogs,
            LyricsMirrors mirrors = LyricsMirrors::FromEnvironment(), QWidget* parent = nullptr);
    ~TSerLrc() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QCheckBox* autotext = nullptr;
    QTimer* Timer1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // The radio group's index: the mirror asked.
    int MirrorIndex() const;
    void SetMirrorIndex(int index);

    void FormShow();
    void Button1Click();
    void Timer1Timer();
    void ListView1DblClick();

    // True while a request is on its way (for tests and the look).
    bool Busy() const { return m_pending > 0; }
    // Delay between the download's answer and writing it (500 ms).
    void SetSettleDelay(int ms) { m_settleMs = ms; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    struct Outcome {
        std::vector<SearchResult> results;  // of a search
        std::string body;                   // of a download
        std::string error;                  // empty on success
    };
    // Runs `work` (a request) on a worker thread, then `done` on the UI
    // thread with what it filled in or the error it raised.
    void Request(std::function<void(Outcome&)> work, std::function<void(const Outcome&)> done);
    void SearchAnswered(const Outcome& outcome);
    void DownloadAnswered(const Outcome& outcome);
    void WriteDownload(const std::string& text);
    void ShowError(const std::string& text);

    SerLrcHost& m_host;
    HttpClient& m_http;
    Dialogs& m_dialogs;
    const LyricsMirrors m_mirrors;
    QButtonGroup* m_mirrorButtons = nullptr;
    AutoDownloadCountdown m_countdown;
    int m_settleMs = 500;
    int m_pending = 0;                 // requests on their way
    unsigned m_searchNumber = 0;       // the search whose answer counts
    std::list<std::thread> m_workers;  // joined when their answer arrives, or at the end
};

}  // namespace sonari
