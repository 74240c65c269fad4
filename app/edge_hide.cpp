#include "app/edge_hide.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <array>

#include "app/edge_hide_rules.h"
#include "app/main_play.h"
#include "app/services.h"

namespace sonari {
namespace {

// The windows' names, in the order TMainPlay::OwnWindows gives them.
constexpr std::array<const char*, 10> kWindowNames = {"MainPlay", "PlayList", "LrcShow", "about",
                                                      "miniplay", "SerLrc",   "EditLrc", "minilrc",
                                                      "Vision",   "bTag"};

}  // namespace

QString TopLevelNameAt(QPoint at, const std::vector<QWidget*>& ownWindows) {
    QWidget* under = QApplication::widgetAt(at);
    if (under == nullptr) {
        return {};
    }
    QWidget* top = under->window();
    // The pointer over a cut-out corner is over whatever lies behind.
    const QRegion shape = top->mask();
    if (!shape.isEmpty() && !shape.contains(top->mapFromGlobal(at))) {
        return {};
    }
    for (std::size_t i = 0; i < ownWindows.size() && i < kWindowNames.size(); ++i) {
        if (ownWindows[i] == top) {
            return QString::fromLatin1(kWindowNames[i]);
        }
    }
    // Menus, dialogs and tips of the program have no name of their own.
    return top->objectName();
}

EdgeHide::EdgeHide(TMainPlay& main, Services& services)
    : m_main(main), m_services(services), m_pointer([] { return QCursor::pos(); }) {}

namespace {

QWidget* Playlist(TMainPlay& main) {
    return main.OwnWindows().at(1);
}

// Read afresh at every tick.
EdgeHideInput ReadWindows(TMainPlay& main, const Services& services) {
    const ScreenRect screen = services.screen->Geometry();
    EdgeHideInput in;
    in.L = main.x();
    in.T = main.y();
    in.W = main.width();
    in.H = main.height();
    const QWidget* list = Playlist(main);
    in.HL = list != nullptr ? list->height() : 0;
    in.SW = screen.width;
    in.screenLeft = screen.left;
    in.screenTop = screen.top;
    return in;
}

void Apply(QWidget& main, QWidget* list, const EdgePlacement& p) {
    const QPoint mainAt(p.mainLeft.value_or(main.x()), p.mainTop.value_or(main.y()));
    if (mainAt != main.pos()) {
        main.move(mainAt);
    }
    if (list != nullptr) {
        const QPoint listAt(p.listLeft.value_or(list->x()), p.listTop.value_or(list->y()));
        if (listAt != list->pos()) {
            list->move(listAt);
        }
    }
}

}  // namespace

void EdgeHide::qq1Timer() {
    const EdgeHideInput in = ReadWindows(m_main, m_services);
    if (EdgeOf(in) == HideEdge::None) {
        return;
    }
    const QString name = TopLevelNameAt(m_pointer(), m_main.OwnWindows());
    const WatchResult result = WatchTick(in, name == "MainPlay" || name == "PlayList");
    if (result.hiderOn) {
        // Starting a running timer would restart its interval: with both at
        // 500 ms the hider would never tick.
        if (*result.hiderOn && !m_main.qq2.isActive()) {
            m_main.qq2.start();
        } else if (!*result.hiderOn) {
            m_main.qq2.stop();
        }
    }
    Apply(m_main, Playlist(m_main), result.placement);
}

void EdgeHide::qq2Timer() {
    Apply(m_main, Playlist(m_main), HideTick(ReadWindows(m_main, m_services)));
}

}  // namespace sonari
