/*
 * FakeDialogs methods: each call appends a record of its arguments, then returns the oldest queued
 * answer of its kind, or a default when that queue is empty. The answer queues and the records are
 * separate, so clearing records keeps the answers still to come.
 */
#include "platform/fake/fake_dialogs.h"

#include <utility>

namespace sonari {

namespace {

// Gives nullopt for an empty queue, so callers can tell "nothing queued" apart from a queued
// answer. For folder, font and colour the queued value is itself optional, so a test can also
// queue a cancel.
template <typename T>
std::optional<T> TakeFront(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

MessageResult FakeDialogs::ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                                       MessageIcon icon, MessageButtons buttons, bool topmost) {
    // Unscripted defaults: Yes/No gives m_unscriptedYesNo, Yes/Cancel gives Yes, and Ok and
    // Ok/Cancel give Ok. A queued answer replaces the default even when it is not one of the box's
    // buttons.
    MessageResult result = MessageResult::Ok;
    if (buttons == MessageButtons::YesNo)
        result = m_unscriptedYesNo;
    else if (buttons == MessageButtons::YesCancel)
        result = MessageResult::Yes;
    if (auto scripted = TakeFront(m_messageAnswers))
        result = *scripted;
    // The record keeps the result actually returned.
    m_messages.push_back({owner, text, caption, icon, buttons, topmost, result});
    return result;
}

std::vector<std::string> FakeDialogs::OpenFiles(QWidget* owner, const OpenFileOptions& options) {
    m_openFilesCalls.push_back({owner, options});
    return TakeFront(m_fileAnswers).value_or(std::vector<std::string>{});
}

std::optional<std::string> FakeDialogs::ChooseFolder(QWidget* owner, const QString& title) {
    m_folderCalls.push_back({owner, title});
    return TakeFront(m_folderAnswers).value_or(std::nullopt);
}

std::optional<QFont> FakeDialogs::ChooseFont(QWidget* owner, const QFont& initial) {
    m_fontCalls.push_back({owner, initial});
    return TakeFront(m_fontAnswers).value_or(std::nullopt);
}

std::optional<QColor> FakeDialogs::ChooseColor(QWidget* owner, const QColor& initial) {
    m_colorCalls.push_back({owner, initial});
    return TakeFront(m_colorAnswers).value_or(std::nullopt);
}

// Queued answers and the unscripted Yes/No setting are left untouched.
void FakeDialogs::ClearRecords() {
    m_messages.clear();
    m_openFilesCalls.clear();
    m_folderCalls.clear();
    m_fontCalls.clear();
    m_colorCalls.clear();
}

}  // namespace sonari
