/*
 * Implements Dialogs on Qt widgets: message boxes, Qt's own file dialog, and the folder, font and
 * colour pickers. The Build functions make a box or dialog without showing it, so tests can
 * inspect it. QtDialogs shows each one modally with exec and maps Qt's answers back to the
 * interface's enums, optionals and native path bytes. NameFilterText turns a FileFilter into the
 * filter text Qt parses, appending the patterns only when the label's own parenthesised list
 * differs from them.
 */
#include "platform/dialogs_qt.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QRegularExpression>

namespace sonari {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    // MessageIcon::None, and any value outside the enum, gets no icon.
    return QMessageBox::NoIcon;
}

// The patterns Qt reads from a filter text: the words inside a final "(...)".
QStringList PatternsOfLabel(const QString& label) {
    // The label is trimmed first so trailing spaces do not defeat the end anchor; group 2 is the
    // last parenthesised part, which cannot itself contain parentheses. Example: "MP3文件(*.mp3)"
    // gives group 2 "*.mp3".
    static const QRegularExpression re(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const auto m = re.match(label.trimmed());
    if (!m.hasMatch())
        return {};
    // Spaces and semicolons both separate patterns, and the empty pieces left by repeated
    // separators are dropped.
    return m.captured(2).split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
}

}  // namespace

QString NameFilterText(const FileFilter& filter) {
    QStringList patterns;
    for (const auto& p : filter.patterns)
        patterns << p;
    // Patterns are compared in order, ignoring case. Example: label "MP3文件(*.mp3)" with patterns
    // {"*.MP3"} matches, so the label is returned unchanged. With patterns {"*.mp3", "*.wav"} the
    // counts differ, giving "MP3文件(*.mp3) (*.mp3 *.wav)". A label without parentheses and an empty
    // pattern list also count as the same, so the bare label is returned.
    const QStringList shown = PatternsOfLabel(filter.label);
    bool same = shown.size() == patterns.size();
    for (qsizetype i = 0; same && i < shown.size(); ++i) {
        same = shown[i].compare(patterns[i], Qt::CaseInsensitive) == 0;
    }
    if (same)
        return filter.label;
    return filter.label + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

std::unique_ptr<QFileDialog> BuildOpenFilesDialog(QWidget* owner, const OpenFileOptions& options) {
    auto dialog = std::make_unique<QFileDialog>(owner);
    if (!options.title.isEmpty())
        dialog->setWindowTitle(options.title);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Native dialogs match patterns case-sensitively on Linux; a music
    // folder holds x.mp3 and x.MP3 alike, and a filter "*.MP3" means both.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // Clearing CaseSensitive from the directory filter makes name filters ignore letter case in
    // Qt's own dialog, which the line above selects.
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    if (options.multiple) {
        // With multiple selection, mustExist has no effect: ExistingFiles only accepts files that
        // exist.
        dialog->setFileMode(QFileDialog::ExistingFiles);
    } else {
        dialog->setFileMode(options.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    QStringList filters;
    for (const auto& f : options.filters)
        filters << NameFilterText(f);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // Preselects the first filter, as OpenFileOptions promises.
        dialog->selectNameFilter(filters.front());
    }
    return dialog;
}

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const QString& text,
                                             const QString& caption, MessageIcon icon,
                                             MessageButtons buttons, bool topmost) {
    auto box = std::make_unique<QMessageBox>(owner);
    box->setIcon(ToQtIcon(icon));
    box->setWindowTitle(caption);
    box->setText(text);
    switch (buttons) {
        case MessageButtons::YesNo:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // The default button answers Enter. The escape button answers Esc and closing the
            // window, so a closed Yes/No box reports No.
            box->setDefaultButton(QMessageBox::Yes);
            box->setEscapeButton(QMessageBox::No);
            break;
        case MessageButtons::YesCancel:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
            box->setDefaultButton(QMessageBox::Yes);
            box->setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::OkCancel:
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box->setDefaultButton(QMessageBox::Ok);
            box->setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::Ok:
            box->setStandardButtons(QMessageBox::Ok);
            break;
    }
    if (topmost)
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box;
}

namespace {

class QtDialogs final : public Dialogs {
  public:
    MessageResult ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                              MessageIcon icon, MessageButtons buttons, bool topmost) override {
        auto box = BuildMessageBox(owner, text, caption, icon, buttons, topmost);
        // exec returns the standard button that was pressed. Every value other than Ok, Yes and
        // No, including Cancel, becomes Cancel.
        switch (box->exec()) {
            case QMessageBox::Ok:
                return MessageResult::Ok;
            case QMessageBox::Yes:
                return MessageResult::Yes;
            case QMessageBox::No:
                return MessageResult::No;
            default:
                return MessageResult::Cancel;
        }
    }

    std::vector<std::string> OpenFiles(QWidget* owner, const OpenFileOptions& options) override {
        auto dialog = BuildOpenFilesDialog(owner, options);
        std::vector<std::string> files;
        if (dialog->exec() != QDialog::Accepted)
            return files;
        // encodeName converts each path to the local file-system encoding, which gives the native
        // path bytes the interface promises.
        for (const QString& f : dialog->selectedFiles())
            files.push_back(QFile::encodeName(f).toStdString());
        return files;
    }

    std::optional<std::string> ChooseFolder(QWidget* owner, const QString& title) override {
        const QString dir =
            QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
        // getExistingDirectory returns an empty string when the user cancels.
        if (dir.isEmpty())
            return std::nullopt;
        return QFile::encodeName(dir).toStdString();
    }

    std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) override {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, owner);
        // ok stays false when the font dialog is cancelled, and the returned font is then ignored.
        if (!ok)
            return std::nullopt;
        return font;
    }

    std::optional<QColor> ChooseColor(QWidget* owner, const QColor& initial) override {
        const QColor color = QColorDialog::getColor(initial, owner);
        // getColor returns an invalid colour when cancelled.
        if (!color.isValid())
            return std::nullopt;
        return color;
    }
};

}  // namespace

std::unique_ptr<Dialogs> CreateDialogs() {
    return std::make_unique<QtDialogs>();
}

}  // namespace sonari
