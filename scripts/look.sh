#!/usr/bin/env bash
# Starts the built player on a virtual screen, with a small tray and sound
# into a PulseAudio null sink, so a person can try it with xdotool and
# screenshots.
#
#   scripts/look.sh start LIST [DIR]   LIST: a text file, one full path a line;
#                                      it becomes plimo.log beside a copy of the
#                                      player in DIR (default: a new temp dir)
#   scripts/look.sh stop DIR           stops what start started, by PID
#
# start prints DIR; DIR/env holds DISPLAY and the PIDs, for example:
#   . DIR/env; DISPLAY=$DISPLAY import -window root shot.png
# Needs Xvfb, trayer, pulseaudio (pactl, parec), dbus-daemon; build/dev/app/sonari
# built. playerctl -p sonari drives it over the private session bus.
# There is no window manager: wmctrl -c does nothing; to close a window to
# the tray, send it WM_PROTOCOLS/WM_DELETE_WINDOW with XSendEvent. Drops:
# build/dev/tests/tools/drag_source/sonari_drag_source FILE..., then
# xdotool mousedown on it, several mousemove steps with short sleeps, mouseup.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
player=${SONARI_BIN:-$root/build/dev/app/sonari}

wait_for() {  # tries seconds command...
    local tries=$1
    shift
    for ((i = 0; i < tries * 10; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "look.sh: gave up waiting for: $*" >&2
    return 1
}

stop() {
    local dir=${1:?usage: look.sh stop DIR}
    [ -f "$dir/env" ] || { echo "look.sh: no $dir/env" >&2; exit 1; }
    # shellcheck disable=SC1091
    . "$dir/env"
    for pid in ${SONARI_PID:-} ${BUS_PID:-} ${TRAYER_PID:-} ${PAREC_PID:-} ${PULSE_PID:-} ${XVFB_PID:-}; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in ${SONARI_PID:-} ${BUS_PID:-} ${TRAYER_PID:-} ${PAREC_PID:-} ${PULSE_PID:-} ${XVFB_PID:-}; do
        for ((i = 0; i < 50; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    echo "stopped"
}

start() {
    local list=${1:?usage: look.sh start LIST [DIR]}
    local dir=${2:-$(mktemp -d /tmp/sonari-look.XXXXXX)}
    [ -x "$player" ] || { echo "look.sh: build the player first ($player)" >&2; exit 1; }
    mkdir -p "$dir/run" "$dir/home"
    chmod 700 "$dir/run"
    : >"$dir/env"

    # The player reads plimo.log beside its executable, lines ending in CR LF.
    cp "$player" "$dir/sonari"
    sed 's/\r$//; s/$/\r/' "$list" >"$dir/plimo.log"

    # Virtual screen on a free display number.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    echo "XVFB_PID=$!" >>"$dir/env"
    wait_for 10 test -s "$dir/display"
    echo "export DISPLAY=:$(cat "$dir/display")" >>"$dir/env"
    # shellcheck disable=SC1091
    . "$dir/env"
    wait_for 10 xdpyinfo

    trayer --edge bottom --align right --widthtype request --height 24 >"$dir/trayer.log" 2>&1 &
    echo "TRAYER_PID=$!" >>"$dir/env"

    # Sound into a null sink; a reader of its monitor keeps the sink running
    # (SDL stalls writing into an idle null sink).
    export XDG_RUNTIME_DIR=$dir/run HOME=$dir/home
    echo "export XDG_RUNTIME_DIR=$dir/run HOME=$dir/home" >>"$dir/env"
    pulseaudio -D --exit-idle-time=-1 --system=false -n \
        -L module-native-protocol-unix -L "module-null-sink sink_name=sonari_null" \
        --log-target=file:"$dir/pulse.log"
    wait_for 10 pactl info
    echo "PULSE_PID=$(cat "$dir/run/pulse/pid")" >>"$dir/env"
    pactl set-default-sink sonari_null
    parec -d sonari_null.monitor --latency-msec=10 >/dev/null 2>"$dir/parec.log" &
    echo "PAREC_PID=$!" >>"$dir/env"

    # A session bus of its own, for the media controls (playerctl) and the
    # hand-over of files from a second start.
    dbus-daemon --session --fork --print-address=1 --print-pid=4 \
        >"$dir/bus" 4>"$dir/bus.pid"
    echo "export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$dir/bus")" >>"$dir/env"
    echo "BUS_PID=$(cat "$dir/bus.pid")" >>"$dir/env"
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$dir/bus")

    (cd "$dir" && SDL_AUDIODRIVER=pulseaudio QT_QPA_PLATFORM=xcb exec ./sonari) \
        >"$dir/sonari.log" 2>&1 &
    echo "SONARI_PID=$!" >>"$dir/env"
    # The main window shows the application's title to the desktop.
    wait_for 15 xdotool search --onlyvisible --name "^Sonari$"
    echo "$dir"
}

case ${1:-} in
    start) shift; start "$@" ;;
    stop) shift; stop "$@" ;;
    *) sed -n '2,17p' "$0" >&2; exit 2 ;;
esac
