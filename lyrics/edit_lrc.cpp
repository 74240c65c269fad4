/*
 * Shows and edits the lyrics file of the host's current track in a top-level window filled by a
 * plain-text memo. Each non-spontaneous show rereads the file through ReadLrcFile and keeps its
 * encoding. Save turns the memo's LF line ends into CR LF, encodes the text in that kept encoding
 * with EncodeLrcText, and writes it with WriteLrcBytes. Closing goes through FormCloseQuery, which
 * offers to save a modified memo and keeps the window open when the save fails. A path whose read
 * threw is remembered in m_unreadPath, and Save refuses to write to it.
 */
#include "lyrics/edit_lrc.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "lyrics/lyrics_host.h"
#include "platform/dialogs.h"

namespace sonari {

namespace {
// Wraps the path in Chinese curly quotes for the user's messages.
QString Quoted(const std::string& path) {
    return "“" + QString::fromStdString(path) + "”";
}
}  // namespace

TEditLrc::TEditLrc(LyricsHost& host, QWidget* parent) : QWidget(parent, Qt::Window), m_host(host) {
    setWindowTitle("编辑歌词");
    setGeometry(784, 369, 326, 218);
    memo = new QPlainTextEdit(this);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setGeometry(rect());
}

void TEditLrc::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    memo->setGeometry(rect());
}

void TEditLrc::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored. Reloading only on shows the program asks for keeps unsaved edits in the memo.
    if (!event->spontaneous())
        FormShow();
}

void TEditLrc::FormShow() {
    const std::string song = m_host.CurrentFile();
    if (song.empty())
        return;
    const std::string path = LyricsFilePath(song);
    std::optional<LrcFile> file;
    try {
        file = ReadLrcFile(path);
    } catch (const LyricsFileError& e) {
        // Recorded before returning so that Save refuses this path; the memo and m_encoding keep
        // what they held.
        m_unreadPath = path;
        m_host.ReportError(QString::fromStdString(e.what()));
        return;
    }
    // With no file, the memo, the encoding and m_unreadPath all stay as they were.
    if (!file) {
        m_host.ReportError("找不到歌词文件" + Quoted(path) + "。");
        return;
    }
    m_unreadPath.clear();
    std::string text;
    for (const std::string& line : file->lines)
        text.append(line).append("\n");
    m_encoding = file->encoding;
    memo->setPlainText(QString::fromStdString(text));
    memo->document()->setModified(false);
}

bool TEditLrc::Save() {
    const std::string song = m_host.CurrentFile();
    if (song.empty()) {
        m_host.ReportError("没有打开的歌曲，歌词无处保存。");
        return false;
    }
    // The path is worked out again from the track open now, which need not be the track whose
    // lyrics were shown.
    const std::string path = LyricsFilePath(song);
    if (path == m_unreadPath) {
        m_host.ReportError("歌词文件" + Quoted(path) + "未能读取，为免覆盖它，修改没有保存。");
        return false;
    }
    // The memo keeps lines apart with LF; the file ends each with CR LF.
    QString text = memo->toPlainText();
    text.replace('\n', "\r\n");
    try {
        WriteLrcBytes(path, EncodeLrcText(text.toStdString(), m_encoding, path));
    } catch (const LyricsFileError& e) {
        m_host.ReportError(QString::fromStdString(e.what()));
        return false;
    }
    memo->document()->setModified(false);
    return true;
}

bool TEditLrc::FormCloseQuery() {
    if (!memo->document()->isModified())
        return true;
    const MessageResult answer =
        m_host.UiDialogs().ShowMessage(this, "内容已经发生变化，是否保存它？", "Information",
                                       MessageIcon::Information, MessageButtons::YesNo);
    if (answer != MessageResult::Yes) {
        // Answering No clears the modified flag, so the window closes and the edits are dropped.
        memo->document()->setModified(false);
        return true;
    }
    // A save that fails keeps the window open, so the edits are not lost.
    return Save();
}

void TEditLrc::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace sonari
