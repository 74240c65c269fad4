/*
 * Builds the tag editor window's controls at fixed pixel positions and wires the buttons and genre
 * list to the model m_tag, which turns a file's trailer into box texts and box texts back into a
 * tag. FormShow clears the model and reads the playlist's selected file; Button1Click reads a
 * chosen file instead. Button4Click refuses while the selected entry is playing, builds a tag from
 * the boxes and writes it after a Yes; Button3Click strips the tag after an Ok. The path box keeps
 * the native bytes it was filled with, so an unedited path is used byte for byte.
 */
#include "tags/b_tag.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/dialogs.h"
#include "skin/ui_text.h"
#include "tags/id3v1.h"
#include "tags/tag_editor_host.h"

namespace sonari {

namespace {

constexpr int kLeft = 309;
constexpr int kTop = 298;
// The window's inside; with a usual frame and title bar it is 381 x 308
// outside.
constexpr int kWidth = 373;
constexpr int kHeight = 281;
const char* const kCaption = "Sonari";

}  // namespace

TbTag::TbTag(TagEditorHost& host, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_host(host), m_dialogs(dialogs) {
    setWindowTitle("tag-id3v1");
    setFont(PixelFont("MS Sans Serif", 11));
    BuildControls();
    move(kLeft, kTop);
    resize(kWidth, kHeight);
    // FormCreate fills ComboBox1, so it must run after BuildControls has created it.
    FormCreate();
}

void TbTag::BuildControls() {
    const QFont songTi = PixelFont("宋体", 12);
    auto label = [&](const char* caption, int x, int y, int w, int h, bool right) {
        auto* l = new QLabel(caption, this);
        l->setGeometry(x, y, w, h);
        l->setFont(songTi);
        l->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return l;
    };
    LTitle = label("艺术家：", 3, 13, 48, 12, true);
    LArtist = label("歌曲:", 21, 43, 30, 12, true);
    LAlbum = label("专辑:", 21, 76, 30, 12, true);
    LYear = label("年代:", 21, 110, 30, 12, true);
    LComment = label("注释:", 21, 142, 30, 12, true);
    LTrack = label("音轨:", 21, 173, 30, 12, true);
    LGenre = label("流派:", 164, 173, 30, 12, true);
    LFilePath = label("路径:", 21, 205, 30, 12, false);
    for (QLabel* l : {LTitle, LArtist, LAlbum, LYear, LComment, LTrack, LGenre}) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(palette);
    }

    auto edit = [this](int x, int y, int w, int h) {
        auto* e = new QLineEdit(this);
        e->setGeometry(x, y, w, h);
        return e;
    };
    Edit1 = edit(56, 8, 249, 21);
    Edit2 = edit(56, 40, 249, 21);
    Edit3 = edit(56, 72, 249, 21);
    Edit4 = edit(56, 104, 249, 21);
    Edit5 = edit(56, 136, 249, 21);
    Edit6 = edit(56, 168, 97, 21);
    Edit7 = edit(56, 200, 249, 21);
    LTitle->setBuddy(Edit1);
    LArtist->setBuddy(Edit2);
    LAlbum->setBuddy(Edit3);
    LYear->setBuddy(Edit4);
    LComment->setBuddy(Edit5);
    LTrack->setBuddy(Edit6);
    LFilePath->setBuddy(Edit7);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(200, 168, 105, 21);
    // The list stays disabled until a tag is read by Button2Click or Button1Click, and it is
    // disabled again after a removal.
    ComboBox1->setEnabled(false);
    LGenre->setBuddy(ComboBox1);
    // Only the user's own choices change the genre byte.
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int entry) { m_tag.ChooseGenreEntry(entry); });
    // Delete or Backspace in the list chooses "no genre".
    ComboBox1->installEventFilter(this);

    auto button = [&](const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(x, y, w, h);
        b->setFont(songTi);
        return b;
    };
    Button1 = button("打开", 56, 232, 41, 25);
    Button4 = button("保存(&S)", 104, 232, 57, 25);
    Button2 = button("读取(&L)", 164, 232, 65, 25);
    Button3 = button("清空", 232, 232, 75, 25);
    // Before a file is chosen only Open works; FormShow and Button1Click enable the others.
    for (QPushButton* b : {Button4, Button2, Button3})
        b->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    QWidget* order[] = {Edit1,   Edit2,     Edit3, Edit4,   Edit5,   Edit6,
                        Button1, ComboBox1, Edit7, Button2, Button3, Button4};
    // Each pass puts an entry right after the one before it, so Tab walks the array from left to
    // right.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TbTag::FormCreate() {
    for (std::string_view name : GenreNames)
        ComboBox1->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // Index -1 leaves the list showing no entry until a tag is read.
    ComboBox1->setCurrentIndex(-1);
}

void TbTag::ShowForSelected() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // The boxes are filled before the window appears.
    FormShow();
    show();
    raise();
    activateWindow();
}

// Run when "文件信息" opens the window, not on every show: a window shown
// again after the player comes back from the tray keeps what was typed.
void TbTag::FormShow() {
    // Clearing first keeps bytes read from the previously shown file from standing in for
    // unchanged boxes.
    m_tag.Clear();
    const auto entry = m_host.SelectedEntry();
    // With no selection the path is empty; the read then fails, so the boxes show empty text and
    // the track box shows 0.
    SetPath(entry ? entry->fullPath : std::string());
    Button2Click();
    for (QPushButton* b : {Button4, Button3, Button2})
        b->setEnabled(true);
}

void TbTag::closeEvent(QCloseEvent* event) {
    m_tag.Clear();
    QWidget::closeEvent(event);
}

bool TbTag::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            // Entry -1 stores the no-genre byte, so ShowGenre shows an empty list; returning true
            // keeps the combo box from handling the key itself.
            m_tag.ChooseGenreEntry(-1);
            ShowGenre();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TbTag::Button2Click() {
    // PathBytes gives the original native bytes while the path box is unedited.
    FillBoxes(m_tag.Read(PathBytes()));
    ComboBox1->setEnabled(true);
}

void TbTag::Button1Click() {
    OpenFileOptions options;
    options.filters = {
        {"音频属性MP3", {"*.MP3"}}, {"音频属性wav", {"*.wav"}}, {"音频属性wma", {"*.wma"}}};
    const std::vector<std::string> chosen = m_dialogs.OpenFiles(this, options);
    if (chosen.empty())
        return;
    // Only the first chosen file is used.
    FillBoxes(m_tag.Read(chosen.front()));
    SetPath(chosen.front());
    for (QWidget* control : std::initializer_list<QWidget*>{ComboBox1, Button2, Button3, Button4})
        control->setEnabled(true);
}

void TbTag::Button4Click() {
    // The selected entry, not the path box, decides: the device holds the
    // playing file.
    const auto entry = m_host.SelectedEntry();
    // Both sides as the title line shows them (a name that is not UTF-8
    // decodes the same way in both).
    if (entry &&
        IsPlayingTitle(Text(entry->title).toStdString(), m_host.TrackTitleText().toStdString())) {
        // With no selected entry the check is skipped, and an empty title line never counts as
        // playing.
        Inform("正在播放该文件，请稍后再试！");
        return;
    }
    TID3v1 tag;
    try {
        // BuildTag throws when a changed box holds a character with no code page 936 form; nothing
        // is written then.
        tag = m_tag.BuildTag(Boxes());
    } catch (const TagTextError& e) {
        Inform(QString::fromUtf8(e.what()));
        return;
    }
    if (m_dialogs.ShowMessage(this, "您要把更改后的ID3标签信息保存到文件吗?", kCaption,
                              MessageIcon::Information,
                              MessageButtons::YesCancel) != MessageResult::Yes) {
        // Any answer other than Yes leaves the file as it is.
        return;
    }
    // A failed write shows nothing; the boxes keep what was typed.
    tag.WriteTagTo(PathBytes());
}

void TbTag::Button3Click() {
    if (m_dialogs.ShowMessage(this, "plimo提示:\n您要删除ID3标鉴吗?如果删除就不能恢复了!", kCaption,
                              MessageIcon::Information,
                              MessageButtons::OkCancel) != MessageResult::Ok) {
        return;
    }
    // Remove also succeeds on a file without a tag, and that case clears the boxes the same way.
    if (m_tag.Remove(PathBytes())) {
        for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
            box->clear();
        ShowGenre();
        ComboBox1->setEnabled(false);
    } else {
        // The message shows the path box's text, not the bytes that were used.
        Inform("不能删除ID3标鉴: " + Edit7->text());
    }
}

void TbTag::FillBoxes(const TagBoxes& boxes) {
    // The boxes follow the field order of TagBoxes, artist first; Boxes reads them back in the
    // same order.
    Edit1->setText(Text(boxes.artist));
    Edit2->setText(Text(boxes.title));
    Edit3->setText(Text(boxes.album));
    Edit4->setText(Text(boxes.year));
    Edit5->setText(Text(boxes.comment));
    Edit6->setText(Text(boxes.track));
    ShowGenre();
}

void TbTag::ShowGenre() {
    // A genre byte without a name shows as its number; no genre shows empty.
    const std::uint8_t byte = m_tag.GenreByte();
    // Example: byte 200 gives entry -1 and placeholder "200"; byte 17 selects entry 17; byte 255
    // gives -1 with an empty placeholder.
    ComboBox1->setPlaceholderText(
        m_tag.GenreEntry() == -1 && byte != TID3v1::kNoGenre ? QString::number(byte) : QString());
    ComboBox1->setCurrentIndex(m_tag.GenreEntry());
}

TagBoxes TbTag::Boxes() const {
    auto utf8 = [](const QLineEdit* box) { return box->text().toStdString(); };
    // QString::toStdString gives UTF-8, which FieldBytes compares with the texts that Read showed.
    return TagBoxes{utf8(Edit1), utf8(Edit2), utf8(Edit3), utf8(Edit4), utf8(Edit5), utf8(Edit6)};
}

std::string TbTag::PathBytes() const {
    // Once the text is edited, it is encoded anew with QFile::encodeName, the local file-name
    // encoding.
    if (Edit7->text() == m_pathShown)
        return m_pathBytes;
    return QFile::encodeName(Edit7->text()).toStdString();
}

void TbTag::SetPath(const std::string& bytes) {
    m_pathBytes = bytes;
    m_pathShown = QFile::decodeName(QByteArray::fromStdString(bytes));
    Edit7->setText(m_pathShown);
}

void TbTag::Inform(const QString& text) {
    m_dialogs.ShowMessage(this, text, kCaption, MessageIcon::Information);
}

}  // namespace sonari
