#!/usr/bin/env bash
# The player as a whole process, beside a bare Qt window (the toolkit's
# floor) and, where they are installed, two peer players: start time, memory,
# CPU while playing, latency heard at the sink, and the decode path beside
# ffmpeg. Runs interleaved (A B C A B C ...) for several rounds and prints
# one table of medians (min–max). See README.md for what each figure means.
#
#   bench/process/measure.sh [--soak MINUTES] [BUILD_DIR]    (build/dev)
#
# Environment: SONARI_BENCH_ROUNDS (5), SONARI_BENCH_SETTLE (5 s before a
# memory sample), SONARI_BENCH_CPU_S (20 s of CPU sampling),
# SONARI_BENCH_DECODE_S (20 s played by the decode-path runs, up to 59),
# SONARI_BENCH_SHOTS=DIR keeps screenshots of the session there.
# Needs the targets sonari, sonari_play_file, sonari_map_wait,
# sonari_bare_window and sonari_sink_clock (media_decode_bench adds a row
# when built). Every wait is bounded and the whole run is under `timeout`.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$here/common.sh"

args=("$@")
soak_minutes=0
if [ "${1:-}" = "--soak" ]; then
  soak_minutes=${2:?--soak needs MINUTES}
  shift 2
fi
rounds=${SONARI_BENCH_ROUNDS:-5}
settle=${SONARI_BENCH_SETTLE:-5}
cpu_s=${SONARI_BENCH_CPU_S:-20}
decode_s=${SONARI_BENCH_DECODE_S:-20}

ensure_packages xvfb xauth xdotool pulseaudio pulseaudio-utils ffmpeg dbus libxcb1-dev
[ -z "${SONARI_BENCH_SHOTS:-}" ] || ensure_packages imagemagick
run_under_xvfb $((600 + rounds * (4 * settle + 2 * cpu_s + 2 * decode_s + 90) + soak_minutes * 70)) \
  "$0" "${args[@]}"

build=$(cd "${1:-build/dev}" && pwd)
sonari_bin=$build/app/sonari
map_wait=$build/bench/process/sonari_map_wait
bare_window=$build/bench/process/sonari_bare_window
sink_clock=$build/bench/process/sonari_sink_clock
play_file=$build/bench/media/sonari_play_file
long=$build/fixtures/media-long
for f in "$sonari_bin" "$map_wait" "$bare_window" "$sink_clock" "$play_file"; do
  [ -x "$f" ] || { echo "build the target $(basename "$f") first" >&2; exit 1; }
done
if [ ! -f "$long/long.mp3" ] || [ ! -f "$long/long.wma" ]; then
  echo "build the target sonari_bench_media_files first" >&2
  exit 1
fi

work=$(mktemp -d /tmp/sonari-bench-measure-XXXXXX)
cleanup() {
  stop_started
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
start_pulse
pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
start_dbus
xvfb_pid=""
for p in $(pgrep -P "$PPID" || true); do
  [ "$(cat "/proc/$p/comm" 2>/dev/null)" != Xvfb ] || xvfb_pid=$p
done
[ -n "$xvfb_pid" ] || echo "note: the X server's process was not found; its CPU is not reported" >&2

now_ns() { date +%s%N; }
results=$work/results
: >"$results"
# One figure of one run: KEY SUBJECT VALUE (VALUE "-" when not measured).
record() {
  echo "$1 $2 $3" >>"$results"
}
shot() {  # NAME
  [ -z "${SONARI_BENCH_SHOTS:-}" ] || import -silent -window root "$SONARI_BENCH_SHOTS/$1.png" 2>/dev/null || true
}

# ---- fixtures -----------------------------------------------------------------
media=$work/media
mkdir -p "$media"
tone() {  # OUT SECONDS CODEC BITRATE
  ffmpeg -nostdin -hide_banner -loglevel error -y -filter_complex \
    "sine=frequency=1000:duration=$2:sample_rate=44100[l];sine=frequency=1500:duration=$2:sample_rate=44100[r];[l][r]amerge=inputs=2" \
    -c:a "$3" -b:a "$4" "$1"
}
# The latency fixture: 440 Hz for 30 s, then 2000 Hz, so a seek past the
# middle is heard as the higher tone.
ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi \
  -i "aevalsrc=0.5*sin(2*PI*if(lt(t\,30)\,440\,2000)*t):s=44100:d=60" \
  -c:a libmp3lame -b:a 128k "$media/1 latency.mp3"
tone "$media/2 play.mp3" 120 libmp3lame 192k
tone "$media/3 play.wma" 120 wmav2 128k
# Lyrics for the MP3, one line every two seconds, so the lyrics window scrolls.
for ((s = 0; s < 120; s += 2)); do
  printf '[%02d:%02d.00]第 %d 行 line %d\r\n' $((s / 60)) $((s % 60)) $((s / 2 + 1)) $((s / 2 + 1))
done >"$media/2 play.lrc"
# The list shows these sorted by name, in this order.
printf '%s\r\n' "$media/1 latency.mp3" "$media/2 play.mp3" "$media/3 play.wma" "$long/long.mp3" >"$work/few.log"
: >"$work/empty.log"
make_mp3_tree "$work/音乐" 10000
find "$work/音乐" -name '*.mp3' | sort -R --random-source=<(yes) | sed 's/$/\r/' >"$work/long.log"

app=$work/app
mkdir -p "$app"
cp "$sonari_bin" "$app/"

# ---- subjects ---------------------------------------------------------------
# Starts the player with LIST as its plimo.log; prints "MS PID".
start_sonari() {  # LIST
  cp "$1" "$app/plimo.log"
  "$map_wait" Sonari 30 "$work/sonari.log" "$app/sonari"
}
start_floor() {
  "$map_wait" "bare window" 30 "$work/floor.log" "$bare_window"
}

peers=()
for p in audacious qmmp; do
  if command -v "$p" >/dev/null; then peers+=("$p"); fi
done
# A peer starts from a configuration that has been run once (a first start
# probes every plugin); each case has its own configuration folder.
peer_home() {  # PEER CASE
  echo "$work/peer-$1-$2"
}
prepare_peer() {  # PEER CASE(empty|long)
  local home out pid
  home=$(peer_home "$1" "$2")
  mkdir -p "$home"
  out=$(HOME=$home XDG_CONFIG_HOME=$home/.config "$map_wait" "*" 60 "$work/$1.log" "$1") || return 1
  read -r _ pid <<<"$out"
  started_pids+=("$pid")
  sleep 3
  if [ "$1" = audacious ] && [ "$2" = long ]; then
    audtool playlist-addurl "$work/音乐" || true
    wait_for 60 test "$(audtool playlist-length 2>/dev/null || echo 0)" -ge 10000 || true
  fi
  [ "$1" != audacious ] || audtool shutdown 2>/dev/null || true
  stop_pid "$pid" "$1"
}
start_peer() {  # PEER CASE
  local home
  home=$(peer_home "$1" "$2")
  HOME=$home XDG_CONFIG_HOME=$home/.config "$map_wait" "*" 30 "$work/$1.log" "$1"
}
peer_ready=()
for p in "${peers[@]}"; do
  if prepare_peer "$p" empty && { [ "$p" != audacious ] || prepare_peer "$p" long; }; then
    peer_ready+=("$p")
  else
    echo "note: $p could not be prepared; left out" >&2
  fi
done

# ---- one start ----------------------------------------------------------------
# Times one start, keeps the process for SECONDS (sampling its memory at the
# end when SECONDS > 0), then stops it.
one_start() {  # KEY SUBJECT SECONDS START-COMMAND...
  local key=$1 subject=$2 keep=$3 out ms pid load
  shift 3
  load=$(load1)
  if ! out=$("$@"); then
    echo "  $key $subject: no window (see $work/*.log)" >&2
    record "$key" "$subject" -
    return 0
  fi
  read -r ms pid <<<"$out"
  started_pids+=("$pid")
  record "$key" "$subject" "$ms"
  record load "$subject" "$load"
  local line="  $key $subject: ${ms} ms"
  if ((keep > 0)); then
    sleep "$keep"
    local mem
    mem=$(memory_of "$pid")
    record_memory idle "$subject" "$mem"
    line+=", idle memory $(memory_text "$mem")"
  fi
  echo "$line (load $load)"
  stop_pid "$pid" "$subject"
}

# KiB figures -> "RSS anon file heap" in MiB.
memory_text() {
  awk '{ printf "RSS %.1f anon %.1f file %.1f heap %.1f (%d arenas) MiB", $1 / 1024, $2 / 1024, $3 / 1024, ($4) / 1024, $5 }' <<<"$1"
}
record_memory() {  # STATE SUBJECT "RSS ANON FILE HEAP ARENAS"
  local rss anon file heap
  read -r rss anon file heap _ <<<"$3"
  record "rss_$1" "$2" "$rss"
  record "anon_$1" "$2" "$anon"
  record "file_$1" "$2" "$file"
  record "heap_$1" "$2" "$heap"
}

# CPU of the player, the X server and the sound server over cpu_s seconds,
# each as % of one core.
cpu_window() {  # STATE SUBJECT PID
  local t0 t1 p0 p1 x0=0 x1=0 s0 s1
  t0=$(now_ns)
  p0=$(cpu_ns_of "$3")
  [ -z "$xvfb_pid" ] || x0=$(cpu_ns_of "$xvfb_pid")
  s0=$(cpu_ns_of "$pulse_pid")
  sleep "$cpu_s"
  p1=$(cpu_ns_of "$3")
  [ -z "$xvfb_pid" ] || x1=$(cpu_ns_of "$xvfb_pid")
  s1=$(cpu_ns_of "$pulse_pid")
  t1=$(now_ns)
  local pc xc sc
  read -r pc xc sc < <(awk -v t=$((t1 - t0)) -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v s=$((s1 - s0)) \
    'BEGIN { printf "%.2f %.2f %.2f\n", p * 100 / t, x * 100 / t, s * 100 / t }')
  record "cpu_$1" "$2" "$pc"
  [ -z "$xvfb_pid" ] || record "xcpu_$1" "$2" "$xc"
  record "scpu_$1" "$2" "$sc"
  echo "    CPU over ${cpu_s} s, % of a core: player $pc, X server $([ -n "$xvfb_pid" ] && echo "$xc" || echo -), sound server $sc"
}

# ---- the player's session: idle, latency heard at the sink, playing --------------
geometry_of() {  # WINDOW-ID -> "X Y"
  xdotool getwindowgeometry --shell "$1" | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }'
}
click_at() {  # X Y -> prints the time (ns) just before the click
  xdotool mousemove "$1" "$2"
  sleep 0.1
  now_ns
  xdotool click 1
}
# Double-click: the first click, then the time, then the second click (the
# one that plays).
double_click_at() {  # X Y
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.05
  now_ns
  xdotool click 1
}

sonari_session() {
  local out ms pid load main list mx my lx ly
  load=$(load1)
  out=$(start_sonari "$work/few.log") || { echo "  session: the player did not start" >&2; return 0; }
  read -r ms pid <<<"$out"
  started_pids+=("$pid")
  record start_few sonari "$ms"
  wait_for 10 window_named "$pid" PlayList || { echo "  session: no list window" >&2; stop_pid "$pid" sonari; return 0; }
  main=$(window_named "$pid" Sonari)
  list=$(window_named "$pid" PlayList)
  read -r mx my < <(geometry_of "$main")
  read -r lx ly < <(geometry_of "$list")
  sleep "$settle"
  local mem
  mem=$(memory_of "$pid")
  record_memory idle sonari "$mem"
  echo "  session sonari (load $load): start ${ms} ms, idle memory $(memory_text "$mem")"
  shot idle

  # Latency, from a recording of the sink.
  local rec=$work/sink.raw rec_pid t_play t_pause t_resume t_seek
  "$sink_clock" record "$rec" parec -d bench_sink.monitor --raw --format=s16le --channels=1 \
    --rate=44100 --latency-msec=5 &
  rec_pid=$!
  started_pids+=("$rec_pid")
  sleep 0.5
  t_play=$(double_click_at $((lx + 60)) $((ly + row1_y)))
  sleep 1.5
  t_pause=$(click_at $((mx + 84)) $((my + 114)))
  sleep 1
  t_resume=$(click_at $((mx + 56)) $((my + 114)))
  sleep 1.5
  # Three quarters along the seek bar: about 45 s of 60, in the higher tone.
  t_seek=$(click_at $((mx + 16 + 294 * 3 / 4)) $((my + 90)))
  sleep 1.5
  kill "$rec_pid" 2>/dev/null || true
  wait "$rec_pid" 2>/dev/null || true
  forget_pid "$rec_pid"
  [ -z "${SONARI_BENCH_SHOTS:-}" ] || cp "$rec" "$rec.t0" "$SONARI_BENCH_SHOTS/"
  local first pause resume seek
  first=$("$sink_clock" onset "$rec" "$t_play")
  pause=$("$sink_clock" silence "$rec" "$t_pause")
  resume=$("$sink_clock" onset "$rec" "$t_resume")
  seek=$("$sink_clock" tone "$rec" "$t_seek" 1200)
  record lat_play sonari "$first"
  record lat_pause sonari "$pause"
  record lat_resume sonari "$resume"
  record lat_seek sonari "$seek"
  echo "    heard at the sink, ms: double click -> sound $first, pause -> silence $pause," \
    "play -> sound $resume, seek -> new position $seek"

  # Playing with the meter (on while playing) and the lyrics window.
  double_click_at $((lx + 60)) $((ly + row1_y + row_h)) >/dev/null
  show_lyrics
  wait_for 5 window_named "$pid" 歌词秀 || echo "    note: the lyrics window did not show" >&2
  sleep "$settle"
  shot playing-mp3
  mem=$(memory_of "$pid")
  record_memory mp3 sonari "$mem"
  echo "    playing MP3: $(memory_text "$mem")"
  cpu_window mp3 sonari "$pid"
  double_click_at $((lx + 60)) $((ly + row1_y + 2 * row_h)) >/dev/null
  sleep "$settle"
  shot playing-wma
  mem=$(memory_of "$pid")
  record_memory wma sonari "$mem"
  echo "    playing WMA: $(memory_text "$mem")"
  cpu_window wma sonari "$pid"
  stop_pid "$pid" sonari
}
# The list's first row (below its title strip and column header) and the
# row pitch, in the list window.
row1_y=43
row_h=16
# The lyrics box beside the meter is tri-state: the first click greys it,
# the second ticks it and shows the lyrics window.
show_lyrics() {
  click_at $((mx + 247)) $((my + 73)) >/dev/null
  sleep 0.5
  click_at $((mx + 247)) $((my + 73)) >/dev/null
}

# A peer playing the same files, driven over D-Bus (audtool); its own
# visualiser is as its configuration left it.
peer_session() {  # PEER
  local out ms pid mem f state
  [ "$1" = audacious ] || return 0
  out=$(start_peer "$1" empty) || { echo "  session $1: did not start" >&2; return 0; }
  read -r ms pid <<<"$out"
  started_pids+=("$pid")
  wait_for 20 audtool version || { echo "  session $1: no answer on D-Bus" >&2; stop_pid "$pid" "$1"; return 0; }
  echo "  session $1 (load $(load1)): start ${ms} ms"
  for f in "$media/2 play.mp3" "$media/3 play.wma"; do
    state=$([[ $f == *.mp3 ]] && echo mp3 || echo wma)
    audtool playlist-clear
    audtool playlist-addurl "$f"
    wait_for 10 test "$(audtool playlist-length)" -ge 1 || true
    audtool playlist-jump 1
    audtool playback-play
    wait_for 10 audtool playback-playing || echo "    note: $1 is not playing" >&2
    sleep "$settle"
    mem=$(memory_of "$pid")
    record_memory "$state" "$1" "$mem"
    echo "    playing ${state^^}: $(memory_text "$mem")"
    cpu_window "$state" "$1" "$pid"
  done
  audtool playback-stop 2>/dev/null || true
  audtool playlist-clear 2>/dev/null || true
  audtool shutdown 2>/dev/null || true
  stop_pid "$pid" "$1"
}

# ---- the decode path ------------------------------------------------------------
# CPU seconds of one play of the last SECONDS of FILE: the device alone
# (sonari_play_file, its own getrusage) or ffmpeg decoding to nothing (the
# subshell's `times`, to the millisecond where GNU time rounds to 10 ms).
device_cpu() {  # FILE SECONDS
  SDL_AUDIODRIVER=dummy "$play_file" "$1" "$(awk -v s="$2" 'BEGIN { printf "%d", (60 - s) * 1000 }')" |
    sed -n 's/.*cpu_s=\([0-9.]*\).*/\1/p'
}
ffmpeg_cpu() {  # FILE SECONDS
  local t
  t=$(
    ffmpeg -nostdin -hide_banner -loglevel error -ss "$(awk -v s="$2" 'BEGIN { print 60 - s }')" \
      -i "$1" -f null -
    times
  )
  tail -1 <<<"$t" | tr 'ms' '  ' | awk '{ printf "%.3f", $1 * 60 + $2 + $3 * 60 + $4 }'
}

# Per second of audio: the whole process over decode_s seconds (start-up
# included, as a user's process pays it), and the marginal cost, the same
# less a run of half a second, which takes the start-up out.
decode_runs() {
  local f name dev_full dev_short ff_full ff_short
  for f in "$long/long.mp3" "$long/long.wma"; do
    name=$(basename "$f" | sed 's/^long\.//')
    dev_full=$(device_cpu "$f" "$decode_s")
    dev_short=$(device_cpu "$f" 0.5)
    ff_full=$(ffmpeg_cpu "$f" "$decode_s")
    ff_short=$(ffmpeg_cpu "$f" 0.5)
    local figures
    figures=$(awk -v s="$decode_s" -v df="$dev_full" -v ds="$dev_short" -v ff="$ff_full" -v fs="$ff_short" \
      'BEGIN { printf "%.5f %.5f %.5f %.5f", df / s, (df - ds) / (s - 0.5), ff / s, (ff - fs) / (s - 0.5) }')
    local whole_dev marginal_dev whole_ff marginal_ff
    read -r whole_dev marginal_dev whole_ff marginal_ff <<<"$figures"
    record "dec_$name" device "$whole_dev"
    record "decm_$name" device "$marginal_dev"
    record "dec_$name" ffmpeg "$whole_ff"
    record "decm_$name" ffmpeg "$marginal_ff"
    echo "  decode $name, CPU s per audio s: device $whole_dev (marginal $marginal_dev)," \
      "ffmpeg -f null $whole_ff (marginal $marginal_ff) (load $(load1))"
  done
  # The decode thread's work alone (decode and resample, no real-time
  # output), when the benchmark is built.
  local bench=$build/bench/media/media_decode_bench
  [ -x "$bench" ] || return 0
  local name value
  while read -r name value; do
    record "decb_$name" device "$value"
    echo "  decode $name, media_decode_bench: $value CPU s per audio s"
  done < <("$bench" --benchmark_format=json 2>/dev/null | awk -F'[":, ]+' '
    /"name": "BM_Decode/ { name = tolower(substr($3, 10)) }
    /"cpu_per_audio_s":/ { printf "%s %.5f\n", name, $3 }')
}

# ---- rounds ---------------------------------------------------------------------
echo "$(machine_load); $(date -u '+%F %H:%M UTC'); rounds $rounds"
for ((round = 1; round <= rounds; round++)); do
  echo "== round $round"
  one_start start_empty sonari 0 start_sonari "$work/empty.log"
  one_start start_empty floor "$settle" start_floor
  for p in "${peer_ready[@]}"; do one_start start_empty "$p" "$settle" start_peer "$p" empty; done
  one_start start_long sonari 0 start_sonari "$work/long.log"
  for p in "${peer_ready[@]}"; do
    [ "$p" != audacious ] || one_start start_long "$p" 0 start_peer "$p" long
  done
  sonari_session
  for p in "${peer_ready[@]}"; do peer_session "$p"; done
  decode_runs
done

# ---- soak ---------------------------------------------------------------------------
if ((soak_minutes > 0)); then
  echo "== soak: $soak_minutes minutes of 1,000 one-second tracks, repeat list, meter and lyrics on"
  mkdir -p "$media/soak"
  ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=700:duration=1" \
    -c:a libmp3lame -b:a 128k "$media/soak/seed.mp3"
  for ((i = 0; i < 1000; i++)); do printf '%s/soak/%04d.mp3\r\n' "$media" "$i"; done >"$work/soak.log"
  mapfile -t soak_files < <(sed 's/\r$//' "$work/soak.log")
  tee "${soak_files[@]}" <"$media/soak/seed.mp3" >/dev/null
  out=$(start_sonari "$work/soak.log")
  read -r _ pid <<<"$out"
  started_pids+=("$pid")
  wait_for 10 window_named "$pid" PlayList
  read -r mx my < <(geometry_of "$(window_named "$pid" Sonari)")
  read -r lx ly < <(geometry_of "$(window_named "$pid" PlayList)")
  click_at $((mx + 259)) $((my + 114)) >/dev/null  # "列表重复": repeat the list
  double_click_at $((lx + 60)) $((ly + row1_y)) >/dev/null
  show_lyrics
  printf '  %-7s %-9s %-9s %-9s %-6s %s\n' minute "RSS MiB" "heap MiB" "anon MiB" load "open track"
  for ((m = 0; m <= soak_minutes; m++)); do
    ((m == 0)) || sleep 60
    mem=$(memory_of "$pid")
    read -r rss anon _ heap _ <<<"$mem"
    record soak_rss "$m" "$rss"
    record soak_heap "$m" "$heap"
    # The file the player has open shows that the list goes round.
    track=$(find "/proc/$pid/fd" -lname "$media/soak/*" -printf '%l\n' 2>/dev/null | head -1)
    awk -v m="$m" -v r="$rss" -v h="$heap" -v a="$anon" -v l="$(load1)" -v t="${track##*/}" \
      'BEGIN { printf "  %-7d %-9.1f %-9.1f %-9.1f %-6s %s\n", m, r / 1024, h / 1024, a / 1024, l, t }'
  done
  stop_pid "$pid" sonari
fi

# ---- the table ----------------------------------------------------------------------
echo
echo "$(machine_load); $(date -u '+%F %H:%M UTC'); $(nproc) cores; medians of $rounds (min–max)"
columns="sonari floor"
for p in audacious qmmp; do columns+=" $p"; done
awk -v columns="$columns" -v installed=" ${peer_ready[*]} " '
  function sorted(list, a,   n, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n
  }
  # median (min–max) of KEY/SUBJECT, scaled by DIV, with FMT; "-" if none.
  function cell(key, subject, div, fmt,   a, n, med) {
    n = sorted(values[key "/" subject], a)
    if (n == 0) return "-"
    med = n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    if (n == 1) return sprintf(fmt, med / div)
    return sprintf(fmt " (" fmt "–" fmt ")", med / div, a[1] / div, a[n] / div)
  }
  function median(key, subject,   a, n) {
    n = sorted(values[key "/" subject], a)
    if (n == 0) return ""
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function row(label, key, div, fmt,   i, line, c) {
    line = "| " label
    for (i = 1; i <= ncol; i++) {
      c = col[i]
      if (c != "sonari" && c != "floor" && index(installed, " " c " ") == 0) line = line " | not installed"
      else line = line " | " cell(key, c, div, fmt)
    }
    print line " |"
  }
  $3 != "-" { values[$1 "/" $2] = values[$1 "/" $2] " " $3 }
  END {
    ncol = split(columns, col, " ")
    head = "| Measure"; rule = "|---"
    for (i = 1; i <= ncol; i++) {
      head = head " | " (col[i] == "floor" ? "bare Qt window" : col[i]); rule = rule "|---"
    }
    print head " |"; print rule "|"
    row("exec -> main window mapped, empty list (ms)", "start_empty", 1, "%.0f")
    row("exec -> mapped, 10,000-entry list (ms)", "start_long", 1, "%.0f")
    row("1-min load average at each start", "load", 1, "%.2f")
    for (s = 1; s <= 3; s++) {
      state = s == 1 ? "idle" : s == 2 ? "mp3" : "wma"
      what = s == 1 ? "idle" : s == 2 ? "playing MP3" : "playing WMA"
      row(what ": RSS (MiB)", "rss_" state, 1024, "%.1f")
      row(what ": RssAnon (MiB)", "anon_" state, 1024, "%.1f")
      row(what ": RssFile (MiB)", "file_" state, 1024, "%.1f")
      row(what ": heap (MiB)", "heap_" state, 1024, "%.1f")
    }
    for (s = 2; s <= 3; s++) {
      state = s == 2 ? "mp3" : "wma"
      what = s == 2 ? "playing MP3" : "playing WMA"
      row(what ": CPU % of a core, player", "cpu_" state, 1, "%.2f")
      row(what ": CPU %, X server", "xcpu_" state, 1, "%.2f")
      row(what ": CPU %, sound server", "scpu_" state, 1, "%.2f")
    }
    row("double click -> first sound heard (ms)", "lat_play", 1, "%.0f")
    row("pause -> silence (ms)", "lat_pause", 1, "%.0f")
    row("play after pause -> sound (ms)", "lat_resume", 1, "%.0f")
    row("seek -> new position heard (ms)", "lat_seek", 1, "%.0f")
    print ""
    print "| Decode path, CPU s per audio s | device (sonari_play_file) | ffmpeg -f null | ratio |"
    print "|---|---|---|---|"
    for (s = 1; s <= 6; s++) {
      f = s % 2 ? "mp3" : "wma"
      k = s <= 2 ? "dec_" : s <= 4 ? "decm_" : "decb_"
      what = s <= 2 ? "whole process" : s <= 4 ? "marginal" : "decode thread (media_decode_bench) / marginal"
      d = median(k f, "device"); g = median((s <= 4 ? k : "decm_") f, "ffmpeg")
      printf "| %s, %s | %s | %s | %s |\n", toupper(f), what, cell(k f, "device", 1, "%.4f"),
        cell((s <= 4 ? k : "decm_") f, "ffmpeg", 1, "%.4f"), (g > 0 && d != "" ? sprintf("%.2f x", d / g) : "-")
    }
  }' "$results"
if ((soak_minutes > 0)); then
  awk '$1 == "soak_rss" { r[$2] = $3 } $1 == "soak_heap" { h[$2] = $3; if ($2 > n) n = $2 }
       END {
         lo = hi = r[1]; hl = hh = h[1]
         for (m = 1; m <= n; m++) { if (r[m] < lo) lo = r[m]; if (r[m] > hi) hi = r[m]; if (h[m] < hl) hl = h[m]; if (h[m] > hh) hh = h[m] }
         printf "\nsoak after the first minute: RSS %.1f–%.1f MiB (spread %.2f), heap %.1f–%.1f MiB (spread %.2f)\n",
           lo / 1024, hi / 1024, (hi - lo) / 1024, hl / 1024, hh / 1024, (hh - hl) / 1024
       }' "$results"
fi
