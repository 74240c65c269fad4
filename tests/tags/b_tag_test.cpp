// The tag editor window over a fake host and fake dialogs, on files in a
// temporary folder.
#include "tags/b_tag.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/fake/fake_dialogs.h"
#include "support/temp_dir.h"
#include "tags/tag_editor_host.h"
#include "trailer_fixture.h"

namespace sonari {
namespace {

using test::kAudio;
using test::kZhongWen;
using test::MakeTrailer;
using test::ReadAll;

// Returns whatever the test puts in selected and title; an empty selected stands for no chosen
// playlist entry.
struct FakeHost : TagEditorHost {
    std::optional<Entry> SelectedEntry() const override { return selected; }
    QString TrackTitleText() const override { return title; }
    std::optional<Entry> selected;
    QString title;
};

// tag is declared last, so the host and dialogs it is built with exist before it and are destroyed
// after it.
struct TagWindow : ::testing::Test {
    test::TempDir dir;
    FakeHost host;
    FakeDialogs dialogs;
    TbTag tag{host, dialogs};

    // Selects `name` in the fake playlist and opens the editor on it.
    std::string OpenOn(const std::string& name, const std::string& bytes) {
        // The entry's title is the name without its last four characters, which is ".mp3" in every
        // call here.
        const std::string path = dir.Write(name, bytes);
        host.selected = TagEditorHost::Entry{path, name.substr(0, name.size() - 4)};
        tag.ShowForSelected();
        return path;
    }
    std::vector<QString> Messages() const {
        std::vector<QString> texts;
        for (const auto& m : dialogs.Messages())
            texts.push_back(m.text);
        return texts;
    }
};

TEST_F(TagWindow, LayoutCaptionsFontsAndTabOrder) {
    EXPECT_EQ(tag.windowTitle(), "tag-id3v1");
    EXPECT_EQ(tag.pos(), QPoint(309, 298));
    struct Control {
        QWidget* widget;
        QRect rect;
        QString caption;
    };
    const Control controls[] = {
        {tag.LTitle, {3, 13, 48, 12}, "艺术家："},
        {tag.LArtist, {21, 43, 30, 12}, "歌曲:"},
        {tag.LAlbum, {21, 76, 30, 12}, "专辑:"},
        {tag.LYear, {21, 110, 30, 12}, "年代:"},
        {tag.LComment, {21, 142, 30, 12}, "注释:"},
        {tag.LTrack, {21, 173, 30, 12}, "音轨:"},
        {tag.LGenre, {164, 173, 30, 12}, "流派:"},
        {tag.LFilePath, {21, 205, 30, 12}, "路径:"},
        {tag.Edit1, {56, 8, 249, 21}, ""},
        {tag.Edit6, {56, 168, 97, 21}, ""},
        {tag.Edit7, {56, 200, 249, 21}, ""},
        {tag.ComboBox1, {200, 168, 105, 21}, ""},
        {tag.Button1, {56, 232, 41, 25}, "打开"},
        {tag.Button4, {104, 232, 57, 25}, "保存(&S)"},
        {tag.Button2, {164, 232, 65, 25}, "读取(&L)"},
        {tag.Button3, {232, 232, 75, 25}, "清空"},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(c.widget->geometry(), c.rect) << c.caption.toStdString();
        if (auto* label = qobject_cast<QLabel*>(c.widget)) {
            EXPECT_EQ(label->text(), c.caption);
            EXPECT_EQ(label->font().family(), "宋体");
            EXPECT_EQ(label->font().pixelSize(), 12);
        }
        if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.caption);
            EXPECT_EQ(button->font().family(), "宋体");
        }
    }
    EXPECT_TRUE(tag.LTitle->alignment() & Qt::AlignRight);
    EXPECT_FALSE(tag.LFilePath->alignment() & Qt::AlignRight);
    EXPECT_EQ(tag.Edit1->font().family(), "MS Sans Serif");
    EXPECT_EQ(tag.Edit1->font().pixelSize(), 11);

    ASSERT_EQ(tag.ComboBox1->count(), 148);
    EXPECT_EQ(tag.ComboBox1->itemText(0), "Blues");
    EXPECT_EQ(tag.ComboBox1->itemText(147), "Synthpop");
    EXPECT_FALSE(tag.ComboBox1->isEnabled());
    EXPECT_TRUE(tag.Button1->isEnabled());
    EXPECT_FALSE(tag.Button2->isEnabled() || tag.Button3->isEnabled() || tag.Button4->isEnabled());

    // The expected Tab order; the walk below skips widgets, such as labels, that do not take Tab
    // focus.
    const QWidget* order[] = {tag.Edit1, tag.Edit2,   tag.Edit3,   tag.Edit4,
                              tag.Edit5, tag.Edit6,   tag.Button1, tag.ComboBox1,
                              tag.Edit7, tag.Button2, tag.Button3, tag.Button4};
    const QWidget* at = order[0];
    for (std::size_t i = 1; i < std::size(order); ++i) {
        do {
            at = at->nextInFocusChain();
        } while (!(at->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(at, order[i]) << i;
    }
}

TEST_F(TagWindow, OpensOnTheSelectedEntryAndATaglessFileShowsEmptyBoxes) {
    const std::string path = OpenOn("plain.mp3", kAudio);
    EXPECT_TRUE(tag.isVisible());
    EXPECT_EQ(tag.Edit7->text().toStdString(), path);
    for (QLineEdit* box : {tag.Edit1, tag.Edit2, tag.Edit3, tag.Edit4, tag.Edit5})
        EXPECT_EQ(box->text(), "");
    // A file without a tag shows track 0 and no genre selection, yet all the tag controls become
    // enabled.
    EXPECT_EQ(tag.Edit6->text(), "0");
    EXPECT_EQ(tag.ComboBox1->currentIndex(), -1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{tag.ComboBox1, tag.Button2, tag.Button3, tag.Button4})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(TagWindow, OpenThenSaveWritesTheSameBytesAndAsksFirst) {
    const std::string before = kAudio + MakeTrailer({.title = kZhongWen,
                                                     .artist = "Artist",
                                                     .year = "1999",
                                                     .comment = "c",
                                                     .mark = 0,
                                                     .track = 3,
                                                     .genre = 200});
    const std::string path = dir.Write("t.mp3", before);
    OpenOn("other.mp3", kAudio);
    // The fake dialog answers the next open request with path, and the filters of that call are
    // checked below.
    dialogs.QueueOpenFiles({path});
    tag.Button1Click();
    const auto& filters = dialogs.OpenFilesCalls().back().options.filters;
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].label, "音频属性MP3");
    EXPECT_EQ(filters[0].patterns, std::vector<QString>{"*.MP3"});
    EXPECT_EQ(filters[2].patterns, std::vector<QString>{"*.wma"});
    EXPECT_EQ(tag.Edit2->text(), "中文");
    EXPECT_EQ(tag.Edit1->text(), "Artist");
    EXPECT_EQ(tag.Edit7->text().toStdString(), path);

    tag.Edit4->setText("1999");  // typed again, unchanged
    tag.Button4Click();
    // Saving asks one Yes/Cancel question first; whatever the answer, the file must still equal
    // before, since every field, including genre 200, holds what was read.
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].text, "您要把更改后的ID3标签信息保存到文件吗?");
    EXPECT_EQ(dialogs.Messages()[0].buttons, MessageButtons::YesCancel);
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(TagWindow, TrackBoxTable) {
    const std::string path = OpenOn("a.mp3", kAudio);
    // Track text is read as a number, with 0x accepted for hex; text that is not a positive number
    // gives 0, and 300 keeps its low byte, 300 - 256 = 44.
    const std::pair<const char*, int> cases[] = {{"7", 7}, {"abc", 0},   {"0", 0},   {"-3", 0},
                                                 {"", 0},  {"0x1F", 31}, {"300", 44}};
    for (const auto& [text, track] : cases) {
        tag.Edit6->setText(text);
        tag.Button4Click();
        const std::string file = ReadAll(path);
        // Each save replaces the 128-byte ID3v1 trailer instead of appending another, and the
        // track sits in its second-to-last byte.
        ASSERT_EQ(file.size(), kAudio.size() + 128) << text;
        EXPECT_EQ(static_cast<unsigned char>(file[file.size() - 2]), track) << text;
    }
}

TEST_F(TagWindow, CancellingEitherQuestionLeavesTheFile) {
    const std::string before = kAudio + MakeTrailer({.title = "keep"});
    const std::string path = OpenOn("a.mp3", before);
    tag.Edit2->setText("changed");
    // Each queued Cancel answers one question, the save first and then the removal; neither
    // changes the file or the boxes.
    dialogs.QueueMessageResult(MessageResult::Cancel);
    tag.Button4Click();
    dialogs.QueueMessageResult(MessageResult::Cancel);
    tag.Button3Click();
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(tag.Edit2->text(), "changed");
    EXPECT_EQ(dialogs.Messages()[1].text, "plimo提示:\n您要删除ID3标鉴吗?如果删除就不能恢复了!");
    EXPECT_EQ(dialogs.Messages()[1].buttons, MessageButtons::OkCancel);
}

TEST_F(TagWindow, OpeningAgainOnlyRaisesTheWindow) {
    OpenOn("a.mp3", kAudio + MakeTrailer({.title = "first"}));
    const QString path = tag.Edit7->text();
    tag.Edit2->setText("typed");
    // While the window is shown, opening again keeps the first file's path and the typed text.
    OpenOn("b.mp3", kAudio + MakeTrailer({.title = "second"}));
    EXPECT_EQ(tag.Edit7->text(), path);
    EXPECT_EQ(tag.Edit2->text(), "typed");

    // Closed and opened again, it reads the entry selected now.
    tag.close();
    tag.ShowForSelected();
    EXPECT_EQ(tag.Edit2->text(), "second");
}

TEST_F(TagWindow, RemoveTag) {
    const std::string path = OpenOn("a.mp3", kAudio + MakeTrailer({.title = "x", .genre = 3}));
    EXPECT_EQ(tag.ComboBox1->currentIndex(), 3);
    // Removing cuts the trailer off, leaving only the audio bytes, and clears the boxes while
    // keeping the path.
    tag.Button3Click();
    EXPECT_EQ(ReadAll(path), kAudio);
    EXPECT_EQ(tag.Edit2->text(), "");
    EXPECT_EQ(tag.Edit6->text(), "");
    EXPECT_FALSE(tag.ComboBox1->isEnabled());
    EXPECT_EQ(tag.Edit7->text().toStdString(), path);

    // A file without a tag: boxes emptied, no message.
    tag.Edit2->setText("x");
    tag.Button3Click();
    EXPECT_EQ(tag.Edit2->text(), "");
    // Each removal click asked its question; removing from a file without a tag adds no error
    // message.
    EXPECT_EQ(dialogs.Messages().size(), 2u);  // the two questions

    const std::string missing = dir.File("gone.mp3");
    tag.Edit7->setText(QString::fromStdString(missing));
    // A path that does not exist gives an error message that names it.
    tag.Button3Click();
    EXPECT_EQ(Messages().back(), QString::fromStdString("不能删除ID3标鉴: " + missing));
}

TEST_F(TagWindow, PlayingCheckLooksAtTheSelectedEntry) {
    const std::string playing = OpenOn("song.mp3", kAudio);
    // The selected entry's title equals the playing title, so the save is refused even though its
    // target is another file.
    host.title = "song";
    const std::string other = dir.Write("other.mp3", kAudio);
    dialogs.QueueOpenFiles({other});
    tag.Button1Click();
    tag.Button4Click();
    EXPECT_EQ(Messages(), std::vector<QString>{"正在播放该文件，请稍后再试！"});
    EXPECT_EQ(ReadAll(other), kAudio);

    // Another entry selected: the save goes ahead, even onto the playing file.
    host.selected = TagEditorHost::Entry{other, "other"};
    tag.Edit7->setText(QString::fromStdString(playing));
    tag.Button4Click();
    EXPECT_EQ(ReadAll(playing).size(), kAudio.size() + 128);
}

TEST_F(TagWindow, ACharacterWithoutAGbkFormIsRefusedBeforeAnything) {
    const std::string before = kAudio + MakeTrailer({.title = "keep"});
    const std::string path = OpenOn("a.mp3", before);
    tag.Edit2->setText("🎵 song");
    tag.Button4Click();
    // The character check runs before the question, and its message names both the character and
    // the box's caption.
    ASSERT_EQ(dialogs.Messages().size(), 1u);  // no question asked
    EXPECT_TRUE(Messages()[0].contains("🎵"));
    EXPECT_TRUE(Messages()[0].contains("歌曲"));
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(TagWindow, GenreListKeepsUnlistedBytesAndTakesTheUsersChoice) {
    const std::string path = OpenOn("a.mp3", kAudio + MakeTrailer({.title = "x", .genre = 200}));
    // Genre 200 is outside the list, so nothing is selected and the number shows as placeholder
    // text; saving keeps that byte.
    EXPECT_EQ(tag.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(tag.ComboBox1->placeholderText(), "200");
    tag.Button4Click();
    // The genre is the trailer's last byte.
    EXPECT_EQ(static_cast<unsigned char>(ReadAll(path).back()), 200);

    emit tag.ComboBox1->activated(13);  // the user picks "Pop"
    tag.Button4Click();
    EXPECT_EQ(static_cast<unsigned char>(ReadAll(path).back()), 13);

    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Delete clears the selection, and an empty selection saves as 255.
    QCoreApplication::sendEvent(tag.ComboBox1, &del);
    EXPECT_EQ(tag.ComboBox1->currentIndex(), -1);
    tag.Button4Click();
    EXPECT_EQ(static_cast<unsigned char>(ReadAll(path).back()), 255);
}

// A name that is not UTF-8 still names its file while the path box is
// left as it was filled.
TEST_F(TagWindow, PathBytesThatAreNotUtf8) {
    // The name's bytes are not valid UTF-8, yet the save must write the new title into this same
    // file.
    const std::string path = OpenOn("\xB8\xE8.mp3", kAudio + MakeTrailer({.title = "gbk"}));
    EXPECT_EQ(tag.Edit2->text(), "gbk");
    tag.Edit2->setText("new");
    tag.Button4Click();
    EXPECT_EQ(ReadAll(path), kAudio + MakeTrailer({.title = "new"}));
}

}  // namespace
}  // namespace sonari
