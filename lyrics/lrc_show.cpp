/*
 * Shows one song's lyrics as a frameless, skinned list window beside the main window and keeps its
 * selection in step with playback. loadlrc parses the song's lyrics file into m_model, points
 * LyricsRows at it and starts tmr1. Each 250 ms tick asks SyncStep which row is current, then
 * selects and scrolls to that row and passes text to the desktop strip. m_rows holds a pointer
 * into m_model, so each replacement or reset of the model sits between Show(nullptr) and
 * Show(&*m_model). Showing and closing fade windowOpacity through m_fade.
 */
#include "lyrics/lrc_show.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTreeView>

#include "lyrics/lrc_file.h"
#include "lyrics/lyrics_host.h"
#include "lyrics/lyrics_rows.h"
#include "lyrics/lyrics_sync.h"
#include "lyrics/mini_lrc.h"
#include "lyrics/ser_lrc.h"
#include "resources/window_stores.h"
#include "skin/report_list.h"
#include "skin/skinned_window.h"
#include "skin/vs_composer.h"
#include "skin/vs_skin.h"

namespace sonari {

namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 388;
constexpr int kFadeMs = 800;
// The row before the current one sits this far below the top of the list.
constexpr int kReadingOffset = 100;
const QColor kGrey(128, 128, 128);
}  // namespace

TLrcShow::TLrcShow(LyricsHost& host, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_host(host), m_fade(this, "windowOpacity") {
    // m_composer is moved into this window so it stays alive as long as the window does.
    SkinnedWindowParts skin = BuildSkinnedWindow(this, StoreBytes(WindowStore::LrcShow),
                                                 "sela-list.bmp", clNone, SkinPictures::WhenShown);
    m_composer = std::move(skin.composer);
    VsSkin1 = skin.skin;
    VsSkin1->setGeometry(0, 0, kWidth, kHeight);
    setWindowTitle("歌词秀");
    resize(kWidth, kHeight);
    BuildList();

    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction("桌面歌词", this, [this] { m_host.N79Click(); });
    N2 = PopupMenu1->addAction("加载歌词", this, [this] { m_host.N83Click(); });
    N3 = PopupMenu1->addAction("搜索歌词", this, [this] { m_host.N82Click(); });
    N4 = PopupMenu1->addAction("编辑歌词", this, [this] { m_host.N84Click(); });

    tmr1.setInterval(250);
    connect(&tmr1, &QTimer::timeout, this, [this] { tmr1Timer(); });

    m_fade.setDuration(kFadeMs);
    // A fade to 0 hides the window and restores full opacity, so a later plain show() is visible.
    // A finished fade-in leaves the window as it is.
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        if (windowOpacity() == 0.0) {
            hide();
            setWindowOpacity(1.0);
        }
    });
}

TLrcShow::~TLrcShow() = default;

void TLrcShow::BuildList() {
    m_rows = new LyricsRows(this);
    QFont font("微软雅黑");
    font.setPixelSize(13);
    lv1 = new QTreeView(VsSkin1);
    SetUpReportList(lv1, QRect(11, 16, 291, 347), font, kGrey);
    // The reading position is set in pixels.
    lv1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lv1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lv1->setModel(m_rows);
    lv1->header()->setDefaultAlignment(Qt::AlignCenter);
    // Column 0 has zero width, so only the lyric column is seen. Its index still gives the list's
    // left edge for the horizontal anchor in tmr1Timer.
    lv1->setColumnWidth(0, 0);
    lv1->setColumnWidth(1, 274);
    lv1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lv1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(lv1->viewport()->mapToGlobal(at)); });
}

void TLrcShow::ClearRows() {
    // The view is detached before emplace destroys the old model, so a reset never reads freed
    // entries.
    m_rows->Show(nullptr);
    m_model.emplace();
    m_rows->Show(&*m_model);
}

void TLrcShow::loadlrc(const std::string& songPath) {
    ClearRows();
    if (songPath.empty())
        return;
    // On a missing file the rows stay empty from ClearRows and tmr1 is not started here.
    std::optional<LrcFile> file = ReadLrcFile(LyricsFilePath(songPath));
    if (!file) {
        m_host.SerLrc().show();
        return;
    }
    // The same detach, replace and reattach order as in ClearRows.
    m_rows->Show(nullptr);
    m_model.emplace(ParseLrcLines(file->lines));
    m_rows->Show(&*m_model);
    tmr1.start();
}

void TLrcShow::tmr1Timer() {
    // Ticks before the first load or after a close do nothing, although tmr1 may still fire.
    if (!m_model)
        return;
    Tminilrc& strip = m_host.minilrc();
    const SyncAction action =
        SyncStep(*m_model, m_host.PositionText().toStdString(), isVisible(), strip.isVisible());
    // A negative row means there is no current line, so the selection and scroll stay as they are.
    if (action.row < 0)
        return;
    if (action.focusList) {
        // Focus moves within the player only: while another program is in
        // front, four ticks a second must not pull the player forward.
        if (QApplication::activeWindow())
            activateWindow();
        lv1->setFocus();
    }
    const QModelIndex row = m_rows->index(action.row, 1);
    lv1->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lv1->scrollTo(row, QAbstractItemView::EnsureVisible);
    QScrollBar* vertical = lv1->verticalScrollBar();
    // With no anchor the list goes to the top. Otherwise the anchor row's viewport offset is added
    // to the scroll value: anchor.y 250 at value 400 gives 400 + 250 - 100 = 550, which puts that
    // row 100 px below the top.
    if (action.anchorRow < 0) {
        vertical->setValue(vertical->minimum());
    } else {
        const QRect anchor = lv1->visualRect(m_rows->index(action.anchorRow, 0));
        QScrollBar* horizontal = lv1->horizontalScrollBar();
        horizontal->setValue(horizontal->value() + anchor.x());
        vertical->setValue(vertical->value() + anchor.y() - kReadingOffset);
    }
    if (action.stripText)
        strip.SetLyricText(QString::fromStdString(*action.stripText));
}

void TLrcShow::Fade(qreal to) {
    m_fade.stop();
    m_fade.setStartValue(windowOpacity());
    m_fade.setEndValue(to);
    m_fade.start();
}

void TLrcShow::ShowBeside() {
    const QRect main = m_host.MainWindowGeometry();
    // The window is placed flush with the main window's right edge and top: left 100 and width 400
    // give x 500.
    move(main.left() + main.width(), main.top());
    // A fade-in runs only when hidden or mid-fade (for example mid fade-out); it restarts from
    // opacity 0. A fully shown window is only moved and raised.
    if (!isVisible() || m_fade.state() == QAbstractAnimation::Running) {
        setWindowOpacity(0.0);
        show();
        Fade(1.0);
    }
    raise();
}

void TLrcShow::FormCloseQuery() {
    tmr1.stop();
    m_rows->Show(nullptr);
    m_model.reset();
}

void TLrcShow::CloseLyrics() {
    FormCloseQuery();
    if (isVisible())
        Fade(0.0);
}

void TLrcShow::closeEvent(QCloseEvent* event) {
    // A close from the window system: the same discarding, without a fade.
    FormCloseQuery();
    // The running fade is stopped and opacity is reset, so the next show starts opaque.
    m_fade.stop();
    setWindowOpacity(1.0);
    event->accept();
}

}  // namespace sonari
