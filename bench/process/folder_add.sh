#!/usr/bin/env bash
# Adding a folder tree of 10,000 MP3 files to a playlist: the player's own
# scan and insert (sonari_scan_add, the calls behind "加载文件夹") beside a
# peer player (Audacious, headless, driven over D-Bus by audtool) when it is
# already installed; the script never installs it.
#
#   bench/process/folder_add.sh [BUILD_DIR] [FILES]    (build/dev, 10000)
#
# The tree: tiny valid MP3s (0.3 s of tone with an ID3 title) copied under
# many names in nested folders, Chinese and Latin names mixed, plus a cover
# image per album that must not be added. Peer figures: wall time from the
# add request until the playlist holds every file ("listed"), and until its
# process last used CPU before a quiet second ("settled"), since it goes on
# reading tags after the entries appear; its CPU time and the bytes it read
# (rchar of /proc/PID/io: the tree is about 4 KiB a file) show that work. Bounded: 10 minutes in all,
# 180 s per peer run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$here/common.sh"
ensure_packages xvfb xauth ffmpeg dbus
run_under_xvfb 600 "$0" "$@"

build=$(cd "${1:-build/dev}" && pwd)
count=${2:-10000}
runs=${SONARI_BENCH_RUNS:-3}
scan_add=$build/bench/process/sonari_scan_add
[ -x "$scan_add" ] || { echo "build the target sonari_scan_add first" >&2; exit 1; }

work=$(mktemp -d /tmp/sonari-bench-folder-XXXXXX)
cleanup() {
  stop_started
  rm -rf "$work"
}
trap cleanup EXIT

# ---- the tree ---------------------------------------------------------------
tree=$work/音乐
start_make=$SECONDS
make_mp3_tree "$tree" "$count"
echo "tree: $(find "$tree" -name '*.mp3' | wc -l) MP3 files, $(find "$tree" -type d | wc -l) folders," \
  "$(du -sm "$tree" | cut -f1) MiB, made in $((SECONDS - start_make)) s"

# ---- Sonari -----------------------------------------------------------------
echo "== sonari (scan + sorted insert, no tags read)"
"$scan_add" "$tree" 1 >/dev/null  # warm the page cache as the peer will find it
sonari_lines=$("$scan_add" "$tree" "$runs")
while read -r line; do echo "  $line"; done <<<"$sonari_lines"
sonari_ms=$(awk '{ split($4, t, "="); print t[2] }' <<<"$sonari_lines" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')

# ---- Audacious ----------------------------------------------------------------
if ! command -v audacious >/dev/null || ! command -v audtool >/dev/null; then
  echo "== audacious: not installed"
  echo
  machine_load
  echo "median of $count files: sonari $sonari_ms ms"
  exit 0
fi
start_dbus
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
now_ms() { echo $(($(date +%s%N) / 1000000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
tick_hz=$(getconf CLK_TCK)

echo "== audacious -H (audtool playlist-addurl FOLDER)"
audacious -H >"$work/audacious.log" 2>&1 &
peer=$!
started_pids+=("$peer")
wait_for 20 audtool version || { echo "audacious did not answer on D-Bus" >&2; exit 1; }
audtool playlist-auto-advance-status >/dev/null
peer_listed=()
peer_settled=()
for ((run = 1; run <= runs; run++)); do
  audtool playlist-clear
  wait_for 30 test "$(audtool playlist-length)" -eq 0
  sleep 1
  cpu0=$(cpu_ticks "$peer")
  rchar0=$(awk '/^rchar:/ { print $2 }' "/proc/$peer/io")
  t0=$(now_ms)
  audtool playlist-addurl "$tree"
  listed=""
  deadline=$((SECONDS + 180))
  while ((SECONDS < deadline)); do
    n=$(audtool playlist-length 2>/dev/null || echo 0)
    if ((n >= count)); then listed=$(($(now_ms) - t0)); break; fi
    sleep 0.05
  done
  [ -n "$listed" ] || { echo "  run $run: only $n of $count listed after 180 s" >&2; exit 1; }
  title_at_listed=$(audtool playlist-song "$count" 2>/dev/null || true)
  # Settled: the last moment its CPU time grew, once it has stayed still for
  # a whole second (samples every 0.1 s; CPU time counts in 1/CLK_TCK s).
  settled=""
  last=$(cpu_ticks "$peer")
  last_change=$(now_ms)
  while ((SECONDS < deadline)); do
    sleep 0.1
    c=$(cpu_ticks "$peer")
    t=$(now_ms)
    if ((c != last)); then last=$c last_change=$t; fi
    if ((t - last_change >= 1000)); then settled=$((last_change - t0)); break; fi
  done
  cpu_ms=$(((last - cpu0) * 1000 / tick_hz))
  read_mib=$(awk -v r0="$rchar0" '/^rchar:/ { printf "%.1f", ($2 - r0) / 1048576 }' "/proc/$peer/io")
  echo "  files=$n listed_ms=$listed settled_ms=${settled:-'>180000'} cpu_ms=$cpu_ms" \
    "read_mib=$read_mib title_of_last='$title_at_listed'"
  peer_listed+=("$listed")
  peer_settled+=("${settled:-180000}")
done
audtool shutdown 2>/dev/null || true
stop_pid "$peer" audacious

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
listed_ms=$(median "${peer_listed[@]}")
settled_ms=$(median "${peer_settled[@]}")
echo
machine_load
awk -v s="$sonari_ms" -v l="$listed_ms" -v t="$settled_ms" -v n="$count" 'BEGIN {
  printf "median of %d files: sonari %.1f ms, audacious listed %d ms, settled %d ms\n", n, s, l, t
  printf "ratio sonari/audacious: %.4f (listed), %.4f (settled)\n", s / l, s / t
}'
