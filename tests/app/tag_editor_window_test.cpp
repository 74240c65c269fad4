// The tag editor among the player's windows: opened by the playlist's
// "文件信息", refusing to save over the playing track, and a tag it writes
// read back by the play command for the title line.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "app/transport.h"
#include "skin/vs_label.h"
#include "tags/b_tag.h"
#include "window_harness.h"

namespace sonari {
namespace {

using test::WindowHarness;

TEST(TagEditor, FileInfoOpensTheEditorOnTheSelectedEntry) {
    WindowHarness h;
    const std::string path = h.dir.Write("a.mp3", std::string(500, 'x'));
    h.list().AddEntry(path);
    EXPECT_FALSE(h.list().N5->isEnabled());
    h.list().SetCurrentIndex(0);
    ASSERT_TRUE(h.list().N5->isEnabled());
    h.list().N5->trigger();
    TbTag& tag = *h.app->Windows().bTag;
    EXPECT_TRUE(tag.isVisible());
    EXPECT_EQ(tag.Edit7->text().toStdString(), path);
}

TEST(TagEditor, SavedGbkTitleShowsInTheTitleLineAndPlayingRefusesSaving) {
    WindowHarness h;
    const std::string path = h.dir.Write("a.mp3", std::string(500, 'x'));
    h.AddPlayable({path.c_str()});
    h.list().SetCurrentIndex(0);
    h.list().N5->trigger();
    TbTag& tag = *h.app->Windows().bTag;
    tag.Edit2->setText("中文歌");
    tag.Button4Click();  // the question is answered Yes
    const std::string file = test::ReadAll(path);
    ASSERT_EQ(file.size(), 628u);
    EXPECT_EQ(file.substr(503, 6), "\xD6\xD0\xCE\xC4\xB8\xE8");

    h.main().btn1Click();
    EXPECT_EQ(h.main().Player().TagTitle(), "中文歌");
    bool shown = false;
    for (int i = 0; i < 20 && !shown; ++i) {
        h.main().gdTimer();
        shown = h.main().gundong->Caption().contains("中文歌");
    }
    EXPECT_TRUE(shown);

    // The selected entry is the playing one now.
    tag.Edit2->setText("other");
    h.dialogs->ClearRecords();
    tag.Button4Click();
    ASSERT_EQ(h.dialogs->Messages().size(), 1u);
    EXPECT_EQ(h.dialogs->Messages()[0].text, "正在播放该文件，请稍后再试！");
    EXPECT_EQ(test::ReadAll(path), file);
}

}  // namespace
}  // namespace sonari
