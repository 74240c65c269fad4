/*
 * Exercises the Qt dialogs: how a file filter becomes its name-filter text, that the open-files
 * dialog lists files whose extension differs from the pattern only in case, and that a message box
 * carries its title, text, icon, owner and on-top flag and returns the button pressed. The message
 * box is modal, so a zero-delay timer inspects and answers it from inside its event loop.
 * PumpUntil drives events until the file model has filled, because the model lists a folder in the
 * background.
 */
#include "platform/dialogs_qt.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include "support/pump.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <set>

namespace sonari {
namespace {

using test::PumpUntil;

TEST(Dialogs, FilterTextsKeepTheLabelAndCarryThePatterns) {
    struct Case {
        FileFilter filter;
        QString text;
    };
    // A label that already shows its one pattern stays as written, while a bare label or one with
    // extra patterns gets the patterns appended in parentheses after a space.
    const std::vector<Case> cases = {
        {{"MP3文件(*.mp3)", {"*.MP3"}}, "MP3文件(*.mp3)"},
        {{"WMA文件(*.wma)", {"*.WMA"}}, "WMA文件(*.wma)"},
        {{"所有文件", {"*.*"}}, "所有文件 (*.*)"},
        {{"音乐(*.mp3)", {"*.mp3", "*.wav"}}, "音乐(*.mp3) (*.mp3 *.wav)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameFilterText(c.filter), c.text);
}

TEST(Dialogs, OpenFilesFilterMatchesRegardlessOfCase) {
    test::TempDir dir;
    for (const char* name : {"x.mp3", "y.MP3", "z.Mp3", "w.wma", "v.txt"})
        dir.Write(name, "");
    OpenFileOptions options;
    options.multiple = true;
    // The patterns are upper case while the files on disk mix cases, so only case-insensitive
    // matching lists all three mp3 files.
    options.filters = {{"MP3文件(*.mp3)", {"*.MP3"}}, {"WMA文件(*.wma)", {"*.WMA"}}};
    auto dialog = BuildOpenFilesDialog(nullptr, options);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"MP3文件(*.mp3)", "WMA文件(*.wma)"}));
    EXPECT_EQ(dialog->selectedNameFilter(), "MP3文件(*.mp3)");

    const QString folder = QString::fromStdString(dir.path().string());
    dialog->setDirectory(folder);
    dialog->show();
    // The listing is read from the dialog's own file system model; without one there is nothing to
    // check, so the test stops.
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    auto listed = [&] {
        std::set<QString> names;
        const QModelIndex root = model->index(folder);
        for (int i = 0; i < model->rowCount(root); ++i) {
            names.insert(model->index(i, 0, root).data().toString());
        }
        return names;
    };
    const std::set<QString> mp3 = {"x.mp3", "y.MP3", "z.Mp3"};
    // On a timeout the streamed size shows how far the listing got.
    EXPECT_TRUE(PumpUntil([&] { return listed() == mp3; })) << listed().size();
    dialog->selectNameFilter("WMA文件(*.wma)");
    EXPECT_TRUE(PumpUntil([&] { return listed() == std::set<QString>{"w.wma"}; }));
}

TEST(Dialogs, MessageBoxShowsItsTextAndReturnsTheAnswer) {
    auto dialogs = CreateDialogs();
    QWidget owner;
    QString seenTitle, seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool seenTopmost = false;
    bool seenOwner = false;
    // ShowMessage runs the box modally, so this zero-delay timer fires from inside that loop,
    // records what the active modal box shows and clicks No to close it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        seenTopmost = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seenOwner = box->parentWidget() == &owner;
        box->button(QMessageBox::No)->click();
    });
    // The final true asks for a topmost box, seen below as WindowStaysOnTopHint.
    const MessageResult r =
        dialogs->ShowMessage(&owner, "确实要删除此文件吗？", "确认删除", MessageIcon::Information,
                             MessageButtons::YesNo, true);
    EXPECT_EQ(r, MessageResult::No);
    EXPECT_EQ(seenTitle, "确认删除");
    EXPECT_EQ(seenText, "确实要删除此文件吗？");
    EXPECT_EQ(seenIcon, QMessageBox::Information);
    EXPECT_TRUE(seenTopmost);
    EXPECT_TRUE(seenOwner);

    // Error maps to Qt's Critical icon, and false leaves the on-top hint off.
    auto ok = BuildMessageBox(nullptr, "x", "错误", MessageIcon::Error, MessageButtons::Ok, false);
    EXPECT_EQ(ok->icon(), QMessageBox::Critical);
    EXPECT_EQ(ok->standardButtons(), QMessageBox::Ok);
    EXPECT_FALSE(ok->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Closing a question with Cancel is never taken for the other answer.
    for (auto [buttons, first] : {std::pair{MessageButtons::YesCancel, QMessageBox::Yes},
                                  std::pair{MessageButtons::OkCancel, QMessageBox::Ok}}) {
        auto box =
            BuildMessageBox(nullptr, "?", "Sonari", MessageIcon::Information, buttons, false);
        EXPECT_EQ(box->standardButtons(), first | QMessageBox::Cancel);
        // Escape is bound to Cancel, not to the first button, so pressing it cannot report Yes or
        // Ok.
        EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    }
}

}  // namespace
}  // namespace sonari
