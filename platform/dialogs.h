#pragma once
// Message boxes and the standard dialogs, behind an interface so that tests
// answer them without a person.

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace sonari {

enum class MessageIcon { None, Information, Warning, Error, Question };
// A box with Cancel returns Cancel when closed without a choice.
enum class MessageButtons { Ok, YesNo, YesCancel, OkCancel };
enum class MessageResult { Ok, Yes, No, Cancel };

struct FileFilter {
    QString label;                  // shown text, e.g. "MP3文件(*.mp3)"
    std::vector<QString> patterns;  // e.g. {"*.MP3"}
};

struct OpenFileOptions {
    QString title;                    // empty: the dialog's default
    std::vector<FileFilter> filters;  // the first is preselected
    bool multiple = false;
    bool mustExist = true;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Modal. `owner` may be null. `topmost` keeps the box above other windows.
    virtual MessageResult ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                                      MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                                      bool topmost = false) = 0;

    // Chosen files as native path bytes, in the dialog's order; empty when
    // cancelled.
    virtual std::vector<std::string> OpenFiles(QWidget* owner, const OpenFileOptions& options) = 0;

    // The chosen folder as native path bytes; nothing when cancelled.
    virtual std::optional<std::string> ChooseFolder(QWidget* owner, const QString& title) = 0;

    virtual std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) = 0;
    virtual std::optional<QColor> ChooseColor(QWidget* owner, const QColor& initial) = 0;
};

std::unique_ptr<Dialogs> CreateDialogs();

}  // namespace sonari
