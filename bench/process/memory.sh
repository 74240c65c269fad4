#!/usr/bin/env bash
# Memory of the running player, idle (saved list loaded, nothing playing) and
# while playing an MP3, beside a peer player from Debian (Audacious, GTK
# interface and headless) under the same X display and sound server.
# Figures: RSS and private memory (Private_Clean + Private_Dirty of
# /proc/PID/smaps_rollup), sampled once the process has settled.
#
#   bench/process/memory.sh [BUILD_DIR]     (default build/dev)
#
# Needs the targets sonari and sonari_media_fixtures built. Bounded: the
# whole run stops after 5 minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
ensure_packages xvfb xauth xdotool pulseaudio pulseaudio-utils ffmpeg dbus audacious
run_under_xvfb 300 "$0" "$@"

build=$(cd "${1:-build/dev}" && pwd)
settle=${SONARI_BENCH_SETTLE:-5}
[ -x "$build/app/sonari" ] || { echo "build the target sonari first" >&2; exit 1; }
fixtures=$build/fixtures/media
[ -f "$fixtures/tone.mp3" ] || { echo "build the target sonari_media_fixtures first" >&2; exit 1; }

work=$(mktemp -d /tmp/sonari-bench-memory-XXXXXX)
cleanup() {
  stop_started
  rm -rf "$work"
}
trap cleanup EXIT
start_pulse
start_dbus

# Two minutes of tone, so playback outlasts the measurement.
song=$work/media/play.mp3
mkdir -p "$work/media"
ffmpeg -nostdin -hide_banner -loglevel error -y \
  -filter_complex "sine=frequency=1000:duration=120:sample_rate=44100[l];sine=frequency=1500:duration=120:sample_rate=44100[r];[l][r]amerge=inputs=2" \
  -c:a libmp3lame -b:a 192k "$song"
others=("$fixtures"/tone.mp3 "$fixtures"/sweep.mp3 "$fixtures"/tone.mp2 "$fixtures"/tone.wma)

# Peak of one second of the null sink's monitor: non-zero while something plays.
sink_peak() {
  { timeout 1 parec -d bench_sink.monitor --format=s16le --channels=1 --raw 2>/dev/null || true; } |
    od -An -v -td2 -w2 | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}

results=()
record() {  # NAME STATE PID
  local mem
  mem=$(memory_of "$3")
  results+=("$1 $2 $mem $(sink_peak)")
  printf '%-18s %-8s rss_kib=%s private_kib=%s sink_peak=%s\n' "$1" "$2" $mem "${results[-1]##* }"
}

# ---- Sonari ---------------------------------------------------------------
app=$work/app
mkdir -p "$app"
cp "$build/app/sonari" "$app/"
printf '%s\r\n' "$song" "${others[@]}" >"$app/plimo.log"
"$app/sonari" >"$work/sonari.log" 2>&1 &
sonari=$!
started_pids+=("$sonari")
wait_for 20 window_named "$sonari" PlayList || {
  echo "the player's list window did not appear" >&2
  exit 1
}
sleep "$settle"
record sonari idle "$sonari"
echo "  largest private parts (KiB) of the idle player:"
awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 ? $6 : "[anon]" }
     /^Private_(Clean|Dirty):/ { priv[name] += $2 }
     END { for (n in priv) printf "%8d %s\n", priv[n], n }' "/proc/$sonari/smaps" |
  sort -rn | head -12 | sed 's/^/  /'

# Double-click the first row: below the list window's title strip and the
# column header, about 43 px under its top.
eval "$(xdotool getwindowgeometry --shell "$(window_named "$sonari" PlayList)")"
xdotool mousemove $((X + 60)) $((Y + 43)) click --repeat 2 --delay 80 1
wait_for 10 test "$(sink_peak)" -gt 1000 || echo "warning: no sound from the player" >&2
sleep "$settle"
record sonari playing "$sonari"
stop_pid "$sonari" sonari

# ---- Audacious --------------------------------------------------------------
# Own configuration folder (HOME above), so every run starts clean.
peer() {  # NAME MODE-FLAG
  audacious "$2" >"$work/$1.log" 2>&1 &
  local pid=$!
  started_pids+=("$pid")
  wait_for 20 audtool version || {
    echo "$1 did not answer on D-Bus" >&2
    exit 1
  }
  audtool playlist-clear
  audtool playlist-addurl "$song"
  for f in "${others[@]}"; do audtool playlist-addurl "$f"; done
  wait_for 10 test "$(audtool playlist-length)" -eq $((1 + ${#others[@]}))
  sleep "$settle"
  record "$1" idle "$pid"
  audtool playlist-jump 1
  audtool playback-play
  wait_for 10 audtool playback-playing || echo "warning: $1 is not playing" >&2
  sleep "$settle"
  record "$1" playing "$pid"
  audtool shutdown 2>/dev/null || true
  stop_pid "$pid" "$1"
}
peer audacious-gtk -G
peer audacious-headless -H

# ---- summary ----------------------------------------------------------------
echo
echo "$(machine_load)"
printf '%s\n' "${results[@]}" | awk '
  { rss[$1 "/" $2] = $3; prv[$1 "/" $2] = $4; names[$1] = 1 }
  END {
    printf "%-26s %10s %10s %10s %10s\n", "", "idle RSS", "idle priv", "play RSS", "play priv"
    for (n in names)
      printf "%-26s %8.1fMB %8.1fMB %8.1fMB %8.1fMB\n", n, rss[n "/idle"] / 1024,
             prv[n "/idle"] / 1024, rss[n "/playing"] / 1024, prv[n "/playing"] / 1024
    for (n in names) if (n != "sonari")
      printf "sonari/%-19s %9.2fx %9.2fx %9.2fx %9.2fx\n", n,
             rss["sonari/idle"] / rss[n "/idle"], prv["sonari/idle"] / prv[n "/idle"],
             rss["sonari/playing"] / rss[n "/playing"], prv["sonari/playing"] / prv[n "/playing"]
  }'
