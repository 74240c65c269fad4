/*
 * Runs the lyrics search window on the UI thread and its two requests on worker threads. FormShow
 * puts the window right of the main window and, while a track plays, fills artist and title and
 * starts a search. Button1Click numbers each search; Request runs the work on a thread kept in
 * m_workers and returns the Outcome as a queued call, which joins that thread. A search with rows
 * starts Timer1, whose countdown can end in ListView1DblClick on the last row. A download is kept
 * in Memo1 and written after m_settleMs beside whatever track is current, then the lyrics window
 * is reloaded or its box ticked; m_pending counts requests and writes still to come.
 */
#include "lyrics/ser_lrc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

#include "lyrics/ser_lrc_host.h"
#include "platform/dialogs.h"
#include "platform/http_client.h"
#include "skin/ui_text.h"

namespace sonari {

namespace {

constexpr int kClientWidth = 319;
constexpr int kClientHeight = 358;
constexpr int kTop = 300;
// The check box's resting caption; the countdown replaces it while it counts and Timer1Timer puts
// it back when it stops.
const char* const kAutoClose = "自动关闭";

// The rows' icon: a note on a sheet, 16 x 16.
QIcon RowIcon() {
    // Drawn in code onto a transparent pixmap; SearchAnswered builds it once per answer and every
    // row shares it.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 100));
    p.drawEllipse(QRectF(4, 9, 4.5, 3.5));
    p.drawRect(QRectF(7.5, 3, 1.2, 8));
    p.drawRect(QRectF(7.5, 3, 4, 1.4));
    return QIcon(pixmap);
}

}  // namespace

TSerLrc::TSerLrc(SerLrcHost& host, HttpClient& http, Dialogs& dialogs, LyricsMirrors mirrors,
                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_host(host),
      m_http(http),
      m_dialogs(dialogs),
      m_mirrors(std::move(mirrors)) {
    setWindowTitle("网上搜索歌词");
    setFixedSize(kClientWidth, kClientHeight);

    Label1 = new QLabel("艺术家：", this);
    Label1->move(21, 12);
    Label2 = new QLabel("歌曲名：", this);
    Label2->move(22, 36);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(72, 8, 177, 21);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(72, 32, 177, 21);
    Button1 = new QPushButton("搜索", this);
    Button1->setGeometry(254, 9, 51, 41);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    RadioGroup1 = new QGroupBox("选择歌词服务器", this);
    RadioGroup1->setGeometry(21, 56, 283, 33);
    RadioGroup1->setFlat(true);
    m_mirrorButtons = new QButtonGroup(this);
    const char* const items[] = {"歌词服务器(电信)", "歌词服务器(网通)"};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(items[i], RadioGroup1);
        item->setGeometry(8 + i * 138, 14, 134, 17);
        m_mirrorButtons->addButton(item, i);
    }
    // The group is exclusive and one button starts checked, so MirrorIndex returns 0 or 1.
    m_mirrorButtons->button(0)->setChecked(true);

    ListView1 = new QTreeWidget(this);
    ListView1->setGeometry(21, 96, 283, 225);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setFont(PixelFont("宋体", 12));
    ListView1->setIconSize(QSize(16, 16));
    ListView1->setHeaderLabels({"歌词ID", "艺术家", "歌曲名"});
    ListView1->header()->setSectionsMovable(false);
    ListView1->setColumnWidth(0, 100);
    ListView1->setColumnWidth(1, 120);
    // The last column fills what the first two leave. The header never
    // stretches it below the width it had when stretching was switched on,
    // so make that small first.
    ListView1->header()->setMinimumSectionSize(16);
    ListView1->setColumnWidth(2, 16);
    ListView1->header()->setStretchLastSection(true);
    ListView1->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    ListView1->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1DblClick(); });

    autotext = new QCheckBox(kAutoClose, this);
    autotext->setGeometry(24, 328, 281, 17);
    autotext->setFont(PixelFont("微软雅黑", 12));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Outside the client area: holds the downloaded text, never seen.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(320, 8, 369, 337);
}

TSerLrc::~TSerLrc() {
    // A worker may be waiting on a slow server; end it rather than wait.
    m_http.Abort();
    for (std::thread& worker : m_workers)
        worker.join();
}

int TSerLrc::MirrorIndex() const {
    return m_mirrorButtons->checkedId();
}

void TSerLrc::SetMirrorIndex(int index) {
    // An index with no button changes nothing.
    if (QAbstractButton* button = m_mirrorButtons->button(index))
        button->setChecked(true);
}

void TSerLrc::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show the program asked for runs FormShow; a show from the window system, such as a
    // restore from minimized, does not search again.
    if (!event->spontaneous())
        FormShow();
}

void TSerLrc::FormShow() {
    const QRect main = m_host.MainWindowGeometry();
    // The left edge is the main frame's right edge: a main window at x 100 and 400 wide puts this
    // one at x 500, always 300 pixels down.
    move(main.left() + main.width(), kTop);
    // When nothing plays, the window is only moved, and the fields and the list keep what they
    // held.
    if (!m_host.IsPlaying())
        return;
    const QueryFields fields = PrefillFromTrackTitle(m_host.TrackTitleText().toStdString());
    Edit1->setText(Text(fields.artist));
    Edit2->setText(Text(fields.title));
    Button1Click();
}

void TSerLrc::Button1Click() {
    ListView1->clear();
    // The number is taken before the request leaves; a later click raises m_searchNumber, so this
    // answer fails the check below and leaves the button to the later search.
    const unsigned number = ++m_searchNumber;
    Button1->setEnabled(false);
    // The URL is built here from the fields and captured by value, so the worker thread never
    // reads a widget.
    const std::string url = SearchUrl(Edit1->text().toStdString(), Edit2->text().toStdString(),
                                      m_mirrors.Base(MirrorIndex()));
    Request([this, url](Outcome& out) { out.results = SearchLyrics(m_http, url); },
            [this, number](const Outcome& outcome) {
                if (number != m_searchNumber)
                    return;  // a later search owns the list
                Button1->setEnabled(true);
                SearchAnswered(outcome);
            });
}

void TSerLrc::SearchAnswered(const Outcome& outcome) {
    // On a failed search the list stays empty and no countdown starts.
    if (!outcome.error.empty()) {
        m_host.ShowBalloon("网络异常啦~");
        return;
    }
    const QIcon icon = RowIcon();
    for (const SearchResult& result : outcome.results) {
        auto* row = new QTreeWidgetItem(ListView1,
                                        {Text(result.id), Text(result.artist), Text(result.title)});
        row->setIcon(0, icon);
        row->setTextAlignment(1, Qt::AlignCenter);
        row->setTextAlignment(2, Qt::AlignCenter);
    }
    // The countdown runs only when at least one row arrived.
    if (ListView1->topLevelItemCount() > 0)
        Timer1->start();
    else
        m_host.ShowBalloon("找不到啦~");
}

void TSerLrc::Timer1Timer() {
    // Each tick passes the window's visibility and the check box, so hiding the window or ticking
    // "自动关闭" ends the countdown.
    const auto step = m_countdown.Next(isVisible(), autotext->isChecked());
    if (step == AutoDownloadCountdown::Step::Counting) {
        autotext->setText(Text(m_countdown.Caption()));
        return;
    }
    // A stopped and an expired countdown both stop the timer and restore the caption.
    Timer1->stop();
    autotext->setText(kAutoClose);
    if (step == AutoDownloadCountdown::Step::Expired && ListView1->topLevelItemCount() > 0) {
        ListView1->setFocus();
        // The last row is the last candidate of the answer; setCurrentItem also selects it under
        // single selection, so the check in ListView1DblClick passes.
        ListView1->setCurrentItem(ListView1->topLevelItem(ListView1->topLevelItemCount() - 1));
        ListView1DblClick();
    }
}

void TSerLrc::ListView1DblClick() {
    // The window hides before any check, so a double-click with nothing chosen still closes it.
    hide();
    const QTreeWidgetItem* row = ListView1->currentItem();
    // A current row can exist without being selected; only a selected one is downloaded.
    if (!row || !row->isSelected())
        return;
    std::string url;
    try {
        // The row's texts may not make a valid download address; that error is shown and no
        // request is sent.
        url = DownloadUrl(row->text(0).toStdString(), row->text(1).toStdString(),
                          row->text(2).toStdString(), m_mirrors.Base(MirrorIndex()));
    } catch (const LyricsProtocolError& e) {
        ShowError(e.what());
        return;
    }
    // Download answers carry no number, so every download that arrives is handled.
    Request([this, url](Outcome& out) { out.body = DownloadLyrics(m_http, url); },
            [this](const Outcome& outcome) { DownloadAnswered(outcome); });
}

void TSerLrc::DownloadAnswered(const Outcome& outcome) {
    if (!outcome.error.empty()) {
        ShowError(outcome.error);
        return;
    }
    Memo1->setPlainText(Text(outcome.body));
    // m_pending also covers the wait before the write, so Busy stays true until the file is
    // written; the lambda holds its own copy of the text, and the timer tied to this window does
    // not fire after it is gone.
    ++m_pending;  // the write still to come
    QTimer::singleShot(m_settleMs, this, [this, text = outcome.body] {
        --m_pending;
        WriteDownload(text);
    });
}

void TSerLrc::WriteDownload(const std::string& text) {
    // The track open now, which may differ from the one searched for.
    const std::string song = m_host.CurrentFile();
    try {
        if (!SaveDownloadedLyrics(song, text))
            return;  // no track was ever opened
    } catch (const LyricsFileError& e) {
        ShowError(e.what());
        return;
    }
    // Only an already ticked box needs an explicit reload; otherwise ticking it lets its own
    // action show the lyrics window.
    if (m_host.LyricsBoxTicked())
        m_host.ReloadLyrics(song);
    else
        m_host.TickLyricsBox();
}

void TSerLrc::ShowError(const std::string& text) {
    m_dialogs.ShowMessage(this, Text(text), "Sonari", MessageIcon::Error);
}

void TSerLrc::Request(std::function<void(Outcome&)> work,
                      std::function<void(const Outcome&)> done) {
    // m_pending is raised here and lowered in the queued call, so it is only ever touched on the
    // UI thread.
    ++m_pending;
    // The list's emplace_back runs on the UI thread before any queued call can, so each answer
    // finds its own thread in m_workers; a std::list keeps the other threads in place when one is
    // erased.
    m_workers.emplace_back([this, work = std::move(work), done = std::move(done)] {
        Outcome outcome;
        // A failed request leaves the Outcome's other fields empty and puts the exception's text
        // in error.
        try {
            work(outcome);
        } catch (const HttpError& e) {
            outcome.error = e.what();
        } catch (const LyricsProtocolError& e) {
            outcome.error = e.what();
        }
        // The worker's own id is how the answer finds its std::thread in m_workers.
        const std::thread::id self = std::this_thread::get_id();
        // The window outlives this thread (its destructor joins it), and a
        // call still queued when the window goes is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, self, outcome = std::move(outcome), done] {
                auto it = std::find_if(m_workers.begin(), m_workers.end(),
                                       [&](const std::thread& t) { return t.get_id() == self; });
                if (it != m_workers.end()) {
                    // The worker has already posted this call and is only returning, so the join
                    // is short.
                    it->join();
                    m_workers.erase(it);
                }
                --m_pending;
                // m_pending drops before done runs, so Busy is already false inside it unless done
                // starts another wait, as DownloadAnswered does.
                done(outcome);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace sonari
