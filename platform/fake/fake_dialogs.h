#pragma once
// Dialogs answered by the test: each kind takes its answers from a queue of
// its own, and every box and dialog is recorded with its options. A message
// box without a queued answer returns its first button: Ok, Yes, or for
// Yes/No the unscripted answer (Yes unless the test sets No). Other dialogs without a queued
// answer are cancelled.

#include "platform/dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sonari {

class FakeDialogs final : public Dialogs {
  public:
    struct Message {
        QWidget* owner;
        QString text;
        QString caption;
        MessageIcon icon;
        MessageButtons buttons;
        bool topmost;
        MessageResult result;  // what the box returned
    };
    struct OpenFilesCall {
        QWidget* owner;
        OpenFileOptions options;
    };
    struct FolderCall {
        QWidget* owner;
        QString title;
    };
    struct FontCall {
        QWidget* owner;
        QFont initial;
    };
    struct ColorCall {
        QWidget* owner;
        QColor initial;
    };

    MessageResult ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                              MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                              bool topmost = false) override;
    std::vector<std::string> OpenFiles(QWidget* owner, const OpenFileOptions& options) override;
    std::optional<std::string> ChooseFolder(QWidget* owner, const QString& title) override;
    std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) override;
    std::optional<QColor> ChooseColor(QWidget* owner, const QColor& initial) override;

    // Scripted answers, used in order.
    void QueueMessageResult(MessageResult result) { m_messageAnswers.push_back(result); }
    void QueueOpenFiles(std::vector<std::string> files) {
        m_fileAnswers.push_back(std::move(files));
    }
    void QueueFolder(std::optional<std::string> folder) {
        m_folderAnswers.push_back(std::move(folder));
    }
    void QueueFont(std::optional<QFont> font) { m_fontAnswers.push_back(std::move(font)); }
    void QueueColor(std::optional<QColor> color) { m_colorAnswers.push_back(std::move(color)); }
    // Answer of a Yes/No box when nothing is queued: Yes or No.
    void SetUnscriptedYesNo(MessageResult result) { m_unscriptedYesNo = result; }

    const std::vector<Message>& Messages() const { return m_messages; }
    const std::vector<OpenFilesCall>& OpenFilesCalls() const { return m_openFilesCalls; }
    const std::vector<FolderCall>& FolderCalls() const { return m_folderCalls; }
    const std::vector<FontCall>& FontCalls() const { return m_fontCalls; }
    const std::vector<ColorCall>& ColorCalls() const { return m_colorCalls; }
    void ClearRecords();

  private:
    std::deque<MessageResult> m_messageAnswers;
    std::deque<std::vector<std::string>> m_fileAnswers;
    std::deque<std::optional<std::string>> m_folderAnswers;
    std::deque<std::optional<QFont>> m_fontAnswers;
    std::deque<std::optional<QColor>> m_colorAnswers;
    MessageResult m_unscriptedYesNo = MessageResult::Yes;

    std::vector<Message> m_messages;
    std::vector<OpenFilesCall> m_openFilesCalls;
    std::vector<FolderCall> m_folderCalls;
    std::vector<FontCall> m_fontCalls;
    std::vector<ColorCall> m_colorCalls;
};

}  // namespace sonari
