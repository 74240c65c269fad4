#!/usr/bin/env bash
# Start-up time of the player with a long saved list: from process start
# until its list window shows the list, with a plimo.log of 10,000 lines
# beside a plimo.log of one line (the base cost of starting at all).
#
#   bench/process/startup.sh [BUILD_DIR] [LINES]    (build/dev, 10000)
#
# What is measured, from the moment before the process is started:
#   window_ms  the list window "PlayList" is mapped and visible (xdotool
#              polled about every 20 ms);
#   list_ms    the first screenshot of that window (ImageMagick `import`,
#              taken back to back) whose first list row holds text; the
#              time is when that screenshot was started, so the list was
#              shown at most one screenshot (see shot_ms) earlier;
#   cpu_ms     the player's CPU time (user + system) at list_ms;
#   rss/priv   its memory two seconds later (as in memory.sh).
# SONARI_BENCH_SHOTS=DIR keeps the screenshot that ended each wait there.
# Bounded: 5 minutes in all, 20 s per wait.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
ensure_packages xvfb xauth xdotool imagemagick pulseaudio pulseaudio-utils ffmpeg
run_under_xvfb 300 "$0" "$@"

build=$(cd "${1:-build/dev}" && pwd)
lines=${2:-10000}
runs=${SONARI_BENCH_RUNS:-3}
[ -x "$build/app/sonari" ] || { echo "build the target sonari first" >&2; exit 1; }

work=$(mktemp -d /tmp/sonari-bench-startup-XXXXXX)
cleanup() {
  stop_started
  rm -rf "$work"
}
trap cleanup EXIT
start_pulse

tree=$work/音乐
make_mp3_tree "$tree" "$lines"
find "$tree" -name '*.mp3' | sort -R --random-source=<(yes) | sed 's/$/\r/' >"$work/long.log"
head -1 "$work/long.log" >"$work/short.log"
echo "plimo.log: $(wc -l <"$work/long.log") lines, $(($(stat -c %s "$work/long.log") / 1024)) KiB"

app=$work/app
mkdir -p "$app"
cp "$build/app/sonari" "$app/"
now_ms() { echo $(($(date +%s%N) / 1000000)); }
tick_hz=$(getconf CLK_TCK)

# Standard deviation of the first list row's band (below the window's title
# strip and the column header): zero while the row is blank.
first_row_ink() {  # PNG
  convert "$1" -crop "200x14+6+36" +repage -colorspace Gray -format '%[fx:standard_deviation]' info:
}

results=()
one_run() {  # LABEL LISTFILE
  cp "$2" "$app/plimo.log"
  local t0 pid win t_win shot t_shot t_prev="" t_list="" cpu="" n=0
  t0=$(now_ms)
  "$app/sonari" >>"$work/sonari.log" 2>&1 &
  pid=$!
  started_pids+=("$pid")
  local deadline=$((SECONDS + 20))
  until win=$(window_named "$pid" PlayList); do
    ((SECONDS < deadline)) || { echo "no list window after 20 s" >&2; exit 1; }
    sleep 0.02
  done
  t_win=$(($(now_ms) - t0))
  while ((SECONDS < deadline)); do
    shot=$work/shot.png
    t_shot=$(now_ms)
    import -silent -window "$win" "$shot" 2>/dev/null || continue
    n=$((n + 1))
    if awk -v s="$(first_row_ink "$shot")" 'BEGIN { exit !(s > 0.02) }'; then
      t_list=$((t_shot - t0))
      cpu=$(awk -v hz="$tick_hz" '{ printf "%d", ($14 + $15) * 1000 / hz }' "/proc/$pid/stat")
      [ -z "${SONARI_BENCH_SHOTS:-}" ] || cp "$shot" "$SONARI_BENCH_SHOTS/list-$1-$t_list.png"
      break
    fi
    t_prev=$t_shot
  done
  [ -n "$t_list" ] || { echo "the list did not show within 20 s" >&2; exit 1; }
  local shot_ms=$((t_prev ? t_shot - t_prev : 0))
  sleep 2
  local mem
  mem=$(memory_of "$pid")
  stop_pid "$pid" sonari
  printf '  %-6s window_ms=%d list_ms=%d shots=%d shot_ms=%d cpu_ms=%d rss_kib=%s priv_kib=%s\n' \
    "$1" "$t_win" "$t_list" "$n" "$shot_ms" "$cpu" $mem
  results+=("$1 $t_win $t_list $cpu $mem")
}

for ((run = 1; run <= runs; run++)); do
  one_run 1 "$work/short.log"
  one_run "$lines" "$work/long.log"
done

echo
echo "$(machine_load)"
printf '%s\n' "${results[@]}" | awk '
  function median(list, k,   a, n, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return a[int((n + 1) / 2)]
  }
  { w[$1] = w[$1] " " $2; l[$1] = l[$1] " " $3; c[$1] = c[$1] " " $4; r[$1] = r[$1] " " $5; p[$1] = p[$1] " " $6 }
  END {
    print "median per plimo.log length (lines): window_ms list_ms cpu_ms rss_MB priv_MB"
    for (k in w)
      printf "  %6s lines: %5d %5d %5d %6.1f %6.1f\n", k, median(w[k]), median(l[k]), median(c[k]),
             median(r[k]) / 1024, median(p[k]) / 1024
  }'
