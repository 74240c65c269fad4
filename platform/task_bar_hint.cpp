/*
 * Marks a widget's X11 window with the skip-taskbar and skip-pager states through the Qt
 * application's xcb connection. Apply reads the window's _NET_WM_STATE, appends whichever of the
 * two atoms it lacks and writes the list back; once the window is mapped it also asks the window
 * manager by client message. SkipTaskBarAndPager installs a ShowWatcher so Apply runs again at
 * each show, and SkipsTaskBarAndPager reads the property back. Atoms are interned anew on every
 * call.
 */
#include "platform/task_bar_hint.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace sonari {
namespace {

// The property length is counted in 32-bit units, so this reads at most 64 atoms.
constexpr std::uint32_t kMaxStates = 64;  // bound on what we read back

xcb_connection_t* X11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// With only_if_exists set to 0 a missing atom is created; a failed request gives XCB_ATOM_NONE,
// and the reply is freed with free because xcb allocates it.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

struct StateAtoms {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    // XCB_ATOM_NONE is zero, so any atom that failed to intern makes the set invalid.
    bool Valid() const { return state && skipTaskbar && skipPager; }
};

StateAtoms Atoms(xcb_connection_t* c) {
    return {Atom(c, "_NET_WM_STATE"), Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
            Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
}

std::vector<xcb_atom_t> ReadStates(xcb_connection_t* c, xcb_window_t w, const StateAtoms& a) {
    std::vector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, w, a.state, XCB_ATOM_ATOM, 0, kMaxStates);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    // A window without the property answers with type NONE, which leaves the list empty; the value
    // length in bytes divided by four gives the atom count.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int n = xcb_get_property_value_length(reply) / 4;
        states.assign(data, data + std::max(n, 0));
    }
    std::free(reply);
    return states;
}

// Before the window is mapped the property is ours to write (the toolkit
// merges its own states into it when it maps the window); once mapped, the
// window manager owns it and is asked instead.
void Apply(QWidget* window) {
    xcb_connection_t* c = X11Connection();
    if (c == nullptr) {
        return;
    }
    const StateAtoms a = Atoms(c);
    if (!a.Valid()) {
        return;
    }
    const auto w = static_cast<xcb_window_t>(window->winId());
    std::vector<xcb_atom_t> states = ReadStates(c, w, a);
    // Only the missing atoms are appended, so the window's other states stay and neither skip
    // state is listed twice.
    for (xcb_atom_t add : {a.skipTaskbar, a.skipPager}) {
        if (std::find(states.begin(), states.end(), add) == states.end()) {
            states.push_back(add);
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, a.state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    if (window->testAttribute(Qt::WA_Mapped)) {
        // The message goes to the root window of the first screen with the substructure masks, the
        // way a window manager receives such requests.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = a.state;
        ev.data.data32[0] = 1;  // add
        ev.data.data32[1] = a.skipTaskbar;
        ev.data.data32[2] = a.skipPager;
        ev.data.data32[3] = 1;  // from a normal application
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
    }
    xcb_flush(c);
}

// The window manager drops the states when a window is withdrawn (hidden),
// so they are written again before each show.
class ShowWatcher : public QObject {
  public:
    // Parented to the window, so the watcher is deleted together with it.
    explicit ShowWatcher(QWidget* window) : QObject(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            Apply(static_cast<QWidget*>(watched));
        }
        // Returning false lets the show event go on as usual.
        return false;
    }
};

}  // namespace

void SkipTaskBarAndPager(QWidget* window) {
    if (window == nullptr || X11Connection() == nullptr) {
        return;
    }
    window->installEventFilter(new ShowWatcher(window));
    // An already visible window gets no Show event until its next show, so it is marked now.
    if (window->isVisible()) {
        Apply(window);
    }
}

bool SkipsTaskBarAndPager(QWidget* window) {
    xcb_connection_t* c = X11Connection();
    if (window == nullptr || c == nullptr) {
        return false;
    }
    const StateAtoms a = Atoms(c);
    const std::vector<xcb_atom_t> states =
        ReadStates(c, static_cast<xcb_window_t>(window->winId()), a);
    auto has = [&](xcb_atom_t atom) {
        return std::find(states.begin(), states.end(), atom) != states.end();
    };
    // False unless all three atoms interned and both skip states are in the list.
    return a.Valid() && has(a.skipTaskbar) && has(a.skipPager);
}

}  // namespace sonari
