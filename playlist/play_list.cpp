#include "playlist/play_list.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "playlist/playlist_host.h"
#include "playlist/playlist_view.h"
#include "playlist/saved_list.h"
#include "resources/window_stores.h"
#include "skin/report_list.h"
#include "skin/skinned_window.h"
#include "skin/vs_composer.h"
#include "skin/vs_hot_spot.h"
#include "skin/vs_label.h"
#include "skin/vs_skin.h"

namespace sonari {

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 388;
// The classic dark grey of the window's texts; Qt's lighter gray is faint on
// the light surface.
const QColor kGrey(128, 128, 128);
// A drop carries at most this many paths; the rest is ignored.
constexpr int kMaxDroppedFiles = 10000;
}  // namespace

TPlayList::TPlayList(PlaylistHost& host, Dialogs& dialogs, Launcher& launcher,
                     const SavedListPaths& savedList, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_host(host),
      m_dialogs(dialogs),
      m_launcher(launcher),
      m_savedList(std::make_unique<SavedList>(savedList.path, savedList.fallback)) {
    setWindowTitle("PlayList");
    resize(kWidth, kHeight);
    setAcceptDrops(true);

    BuildList();
    BuildMenu();

    Timer1.setInterval(1000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    lv1SelectItem();
}

TPlayList::~TPlayList() = default;

void TPlayList::BuildList() {
    SkinnedWindowParts skin =
        BuildSkinnedWindow(this, StoreBytes(WindowStore::PlayList), "sela-list.bmp", clFuchsia);
    m_composer = std::move(skin.composer);
    VsSkin1 = skin.skin;
    VsSkin1->setGeometry(0, 0, kWidth, kHeight);

    // No such bitmap in this window's store: an invisible click area.
    VsHotSpot1 = new TVsHotSpot(VsSkin1);
    VsHotSpot1->setGeometry(308, -1, 13, 12);
    VsHotSpot1->SetGraphicName("but_15.bmp");
    VsHotSpot1->SetClipRect(TVsClipRect(41, 5, 28, 12));
    VsHotSpot1->setCursor(Qt::PointingHandCursor);
    VsHotSpot1->SetOnClick([this] { VsHotSpot1Click(); });

    Label3 = new TVsLabel(VsSkin1);
    Label3->SetAutoSize(false);
    Label3->setGeometry(20, 368, 257, 15);
    Label3->SetAlignment(TVsAlignment::vaCenter);
    QFont clockFont("楷体");
    clockFont.setPixelSize(11);
    Label3->setFont(clockFont);
    QPalette clockPalette = Label3->palette();
    clockPalette.setColor(QPalette::WindowText, kGrey);
    Label3->setPalette(clockPalette);

    auto* view = new PlaylistView(VsSkin1);
    lv1 = view;
    QFont font("宋体");
    font.setPixelSize(13);
    SetUpReportList(lv1, QRect(4, 16, 305, 350), font, kGrey);
    lv1->setModel(&m_model);
    lv1->setColumnWidth(0, 220);
    lv1->setColumnWidth(1, 100);
    lv1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lv1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { list->popup(lv1->viewport()->mapToGlobal(at)); });
    view->onDoubleClick = [this] { lv1DblClick(); };
    connect(lv1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        lv1SelectItem();
        lv1Change();
    });
    connect(lv1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { lv1Change(); });
    connect(&m_model, &PlaylistModel::Changed, this, [this] { lv1Change(); });
    // A reset or a removal drops the selection without a selection signal;
    // the entry commands must follow it.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { lv1SelectItem(); });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] { lv1SelectItem(); });
    // lv1 is the window's only focusable control, so its keys are the
    // window's keys.
    lv1->installEventFilter(this);
}

void TPlayList::BuildMenu() {
    list = new QMenu(this);
    auto* open = list->addMenu("打开");
    N47 = open->menuAction();
    N48 = open->addAction("文件", this, [this] { m_host.N81Click(); });
    N49 = open->addAction("文件夹", this, [this] { m_host.N9Click(); });
    N1 = list->addAction("播放", this, [this] { m_host.btn1Click(); });
    N2 = list->addAction("删除", this, [this] { RemoveSelected(); });
    N3 = list->addAction("物理删除", this, [this] { N3Click(); });
    N6 = list->addAction("清空列表", this, [this] { Clear(); });
    N11 = list->addAction("属性", this, [this] {
        if (CurrentIndex() != -1)
            m_launcher.ShowProperties(EntryAt(CurrentIndex()).FullPath());
    });
    N4 = list->addAction("打开文件位置", this, [this] {
        if (CurrentIndex() != -1) {
            m_launcher.ShowInFileManager(EntryAt(CurrentIndex()).FullPath());
        }
    });
    N5 = list->addAction("文件信息", this, [this] { m_host.ShowTagEditor(); });
}

int TPlayList::Count() const {
    return m_model.Count();
}

PlaylistEntry TPlayList::EntryAt(int index) const {
    return m_model.EntryAt(index);
}

int TPlayList::CurrentIndex() const {
    const auto rows = lv1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TPlayList::SetCurrentIndex(int index) {
    auto* selection = lv1->selectionModel();
    if (index < 0 || index >= Count()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex at = m_model.index(index, 0);
    selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TPlayList::AddEntry(const std::string& fullPath) {
    m_model.AddEntry(fullPath);
}

void TPlayList::AddEntries(const std::vector<std::string>& fullPaths) {
    m_model.AddEntries(fullPaths);
}

void TPlayList::RemoveSelected() {
    const int index = CurrentIndex();
    if (index == -1)
        return;
    m_model.RemoveAt(index);
    // The view moves its current row to a neighbour and would select it;
    // after a removal nothing is selected.
    lv1->selectionModel()->clearSelection();
}

void TPlayList::RemoveAt(int index) {
    if (index < 0 || index >= Count())
        return;
    const int selected = CurrentIndex();
    if (selected == index) {
        RemoveSelected();
        return;
    }
    m_model.RemoveAt(index);
    SetCurrentIndex(selected == -1 ? -1 : selected > index ? selected - 1 : selected);
}

void TPlayList::Clear() {
    m_model.Clear();
}

int TPlayList::Find(const std::string& fullPath) const {
    return m_model.IndexOfFullPath(fullPath);
}

void TPlayList::FocusList() {
    if (lv1->isVisible() && lv1->isEnabled())
        lv1->setFocus(Qt::OtherFocusReason);
}

void TPlayList::MakeSelectedVisible() {
    const int index = CurrentIndex();
    if (index != -1)
        lv1->scrollTo(m_model.index(index, 0));
}

void TPlayList::lv1DblClick() {
    if (CurrentIndex() != -1)
        m_host.btn1Click();
}

void TPlayList::lv1SelectItem() {
    const bool selected = CurrentIndex() != -1;
    for (QAction* item : {N1, N2, N3, N4, N5, N11})
        item->setEnabled(selected);
}

void TPlayList::lv1Change() {
    // A burst of changes is written once: a running timer is not restarted.
    if (!Timer1.isActive())
        Timer1.start();
}

void TPlayList::Timer1Timer() {
    Timer1.stop();
    // A list held by another process (or read-only) is skipped silently; the
    // next change tries again.
    m_savedList->Save(static_cast<std::size_t>(Count()), [this](std::size_t i) {
        // The model's own entry: the pieces point into it while it is written.
        const PlaylistEntry& entry = m_model.EntryAt(static_cast<int>(i));
        return ListLine{entry.Folder, entry.Name};
    });
}

SavedListStart TPlayList::LoadSavedList() {
    SavedListStart start = m_savedList->LoadAtStart();
    if (start.read.Ok())
        m_model.AddEntries(std::move(start.read.lines));
    return start;
}

void TPlayList::VsHotSpot1Click() {
    hide();
    m_host.PlaylistHidden();
}

void TPlayList::N3Click() {
    const int index = CurrentIndex();
    if (index == -1)
        return;
    if (m_dialogs.ShowMessage(this, "确实要删除此文件吗？", "确认删除", MessageIcon::Information,
                              MessageButtons::YesNo) != MessageResult::Yes) {
        return;
    }
    if (m_host.IsPlaying())
        m_host.btn3Click();
    // The selection may have moved while the question was open; delete the
    // entry that is selected now, as the remove below does.
    const int now = CurrentIndex();
    if (now == -1)
        return;
    // Only a file is deleted: a line naming a folder must never take the
    // folder with it.
    const std::filesystem::path target(EntryAt(now).FullPath());
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(target, ignored))) {
        std::filesystem::remove(target, ignored);
    }
    RemoveSelected();
}

bool TPlayList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lv1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key goes on to the list afterwards; disabled items ignore it.
        if (key == Qt::Key_Delete && N2->isEnabled())
            N2->trigger();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && N1->isEnabled())
            N1->trigger();
    }
    return QWidget::eventFilter(watched, event);
}

void TPlayList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TPlayList::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        if (static_cast<int>(paths.size()) >= kMaxDroppedFiles)
            break;
        paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    event->acceptProposedAction();
    if (!paths.empty() && onDropFiles)
        onDropFiles(paths);
}

}  // namespace sonari
