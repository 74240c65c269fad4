#pragma once
// TEditLrc: the lyrics editor "编辑歌词". On show it loads the lyrics file of
// the track open in the player; closing with changes offers to save them to
// the lyrics file of the track open at that moment, in the encoding the
// text was read in.

#include <QWidget>
#include <string>

#include "lyrics/lrc_file.h"

class QPlainTextEdit;

namespace sonari {

class LyricsHost;

class TEditLrc : public QWidget {
    Q_OBJECT
  public:
    explicit TEditLrc(LyricsHost& host, QWidget* parent = nullptr);

    void FormShow();
    // True when the window may close.
    bool FormCloseQuery();

    QPlainTextEdit* memo = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Writes the memo to the current track's lyrics file; false (and said
    // so) when it cannot.
    bool Save();

    LyricsHost& m_host;
    LrcEncoding m_encoding = LrcEncoding::Cp936;
    // A lyrics file that exists but could not be read: never written over.
    std::string m_unreadPath;
};

}  // namespace sonari
