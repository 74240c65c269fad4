#pragma once
// Pieces of the Qt dialogs that tests look at without a person answering.

#include "platform/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include <memory>

namespace sonari {

// The text of one filter as the file dialog takes it: the label exactly, and
// the patterns appended in parentheses unless the label already ends with
// them (Qt filters by the parenthesised part).
QString NameFilterText(const FileFilter& filter);

// The open-files dialog, not yet shown. Qt's own dialog, so that patterns
// match regardless of letter case ("*.MP3" also lists x.mp3).
std::unique_ptr<QFileDialog> BuildOpenFilesDialog(QWidget* owner, const OpenFileOptions& options);

// The message box, not yet shown.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const QString& text,
                                             const QString& caption, MessageIcon icon,
                                             MessageButtons buttons, bool topmost);

}  // namespace sonari
