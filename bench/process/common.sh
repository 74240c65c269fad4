# shellcheck shell=bash
# Shared by the process-level benchmark scripts: packages, a private X
# display, a private PulseAudio with a null sink, a private D-Bus session,
# and cleanup of exactly the processes started here. Source it; do not run.
#
# The caller sets `work` (its own temporary folder) before calling anything.

# Installs what is missing, asking apt only when something is.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Reruns the calling script under its own Xvfb (once), bounded in time.
# Usage: run_under_xvfb SECONDS "$0" "$@"
run_under_xvfb() {
  local limit=$1
  shift
  [ -n "${SONARI_BENCH_IN_XVFB:-}" ] && return 0
  SONARI_BENCH_IN_XVFB=1 exec timeout -k 10 "$limit" \
    xvfb-run -a -s '-screen 0 1280x800x24' "$@"
}

# PIDs started here, stopped (one by one) by stop_started.
started_pids=()

stop_started() {
  local i pid
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
    pid=${started_pids[i]}
    kill "$pid" 2>/dev/null || true
  done
  sleep 0.3
  for pid in "${started_pids[@]}"; do
    kill -9 "$pid" 2>/dev/null || true
  done
  started_pids=()
}

# Waits up to $1 seconds for the command in the other arguments to succeed.
wait_for() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# A private sound server: null sink as default, something reading its monitor
# with low latency (SDL into an idle null sink can stall).
start_pulse() {
  export XDG_RUNTIME_DIR=${work:?set work first}/runtime
  export HOME=$work/home
  export XDG_CONFIG_HOME=$work/home/.config
  export XDG_DATA_HOME=$work/home/.local/share
  export XDG_CACHE_HOME=$work/home/.cache
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset PULSE_SERVER
  pulseaudio -D --exit-idle-time=-1 --system=false -n \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=bench_sink" \
    --log-target=file:"$work/pulse.log" 2>>"$work/pulse.log"
  wait_for 10 test -s "$XDG_RUNTIME_DIR/pulse/pid" || {
    echo "pulseaudio did not start" >&2
    return 1
  }
  started_pids+=("$(cat "$XDG_RUNTIME_DIR/pulse/pid")")
  wait_for 10 pactl info || {
    echo "pulseaudio does not answer" >&2
    return 1
  }
  pactl set-default-sink bench_sink
  parec -d bench_sink.monitor --latency-msec=10 >/dev/null 2>&1 &
  started_pids+=($!)
  export SDL_AUDIODRIVER=pulseaudio
}

# A private session bus (the peer's remote control talks over it).
start_dbus() {
  local out
  out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null)
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
  export DBUS_SESSION_BUS_ADDRESS
  started_pids+=("$(sed -n 2p <<<"$out")")
}

# Memory of a running process in KiB: "RSS ANON FILE HEAP ARENAS".
# RSS, ANON (RssAnon) and FILE (RssFile) come from /proc/PID/status. HEAP is
# the resident part of [heap] (the main malloc arena) plus the other malloc
# arenas: glibc reserves each as 64 MiB, an anonymous rw-p mapping followed
# directly by its ---p rest, which no other mapping of these processes
# looks like. ARENAS is how many such arenas there are. Allocations large
# enough for malloc to mmap them on their own are anonymous mappings like
# any other and count in ANON only.
memory_of() {
  local status heap
  status=$(awk '/^VmRSS:/ { r = $2 } /^RssAnon:/ { a = $2 } /^RssFile:/ { f = $2 }
                END { print r, a, f }' "/proc/$1/status")
  heap=$(awk '
    /^[0-9a-f]+-[0-9a-f]+ / {
      n++; split($1, range, "-"); from[n] = range[1]; to[n] = range[2]; perm[n] = $2; name[n] = $6
    }
    /^Size:/ { size[n] = $2 }
    /^Rss:/ { rss[n] = $2 }
    END {
      for (i = 1; i <= n; i++) {
        if (name[i] == "[heap]") heap += rss[i]
        else if (name[i] == "" && perm[i] == "rw-p" && i < n && name[i + 1] == "" &&
                 perm[i + 1] == "---p" && from[i + 1] == to[i] && size[i] + size[i + 1] == 65536) {
          heap += rss[i]; arenas++
        }
      }
      print heap + 0, arenas + 0
    }' "/proc/$1/smaps")
  echo "$status $heap"
}

# CPU time of a running process in ns: the sum over its threads of
# /proc/PID/task/*/schedstat (nanoseconds, where /proc/PID/stat counts in
# 10 ms ticks). Threads that end in between are not counted. (mawk's %d
# stops at 2^31.)
cpu_ns_of() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'
}

# The 1-minute load average.
load1() {
  cut -d' ' -f1 /proc/loadavg
}

# Machine load at the time of the run.
machine_load() {
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
}

# A tree of COUNT tiny valid MP3s (0.3 s of tone with an ID3 title, copied
# under many names) in nested folders, Chinese and Latin names mixed, with a
# cover image per album that is no MP3. Prints nothing.
make_mp3_tree() {  # FOLDER COUNT
  local tree=$1 count=$2 seed="$work/seed.mp3"
  ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=1000:duration=0.3" \
    -c:a libmp3lame -b:a 64k -metadata title="Bench Title" -metadata artist="Bench Artist" "$seed"
  printf '\xff\xd8\xff\xe0' >"$work/cover.jpg"
  local words=(爱 月亮 Love night 海 Song 夜曲 remix Live 青春 the 02 风 Blue 小 Z)
  local made=0 artist=0 album i a dir names
  while ((made < count)); do
    for album in 0 1 2 3 4; do
      ((made < count)) || break
      if ((artist % 2)); then a="歌手 $artist"; else a="Artist $artist"; fi
      dir="$tree/$a/Album $album 专辑/CD$((album % 2 + 1))"
      mkdir -p "$dir"
      names=()
      for ((i = 0; i < 50 && made < count; i++, made++)); do
        names+=("$dir/$(printf '%05d' "$made") ${words[made % 16]} ${words[(made / 16) % 16]} ${words[(made / 7) % 16]}.mp3")
      done
      tee "${names[@]}" <"$seed" >/dev/null
      cp "$work/cover.jpg" "$dir/cover.jpg"
    done
    artist=$((artist + 1))
  done
}

# The id of a visible window of process PID whose title is exactly NAME
# (xdotool's own name search also matches other windows of the process).
window_named() {  # PID NAME
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$2" ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# Ends one process started here: SIGTERM, then SIGKILL after 5 s. Says so
# when SIGTERM was not enough.
stop_pid() {  # PID NAME
  kill "$1" 2>/dev/null || return 0
  if ! wait_for 5 bash -c "! kill -0 $1 2>/dev/null || grep -q '^State:.*Z' /proc/$1/status"; then
    echo "note: $2 did not end on SIGTERM within 5 s; killed" >&2
    kill -9 "$1" 2>/dev/null || true
  fi
  wait "$1" 2>/dev/null || true
  forget_pid "$1"
}

# Takes PID off the list stop_started ends (it has ended already).
forget_pid() {
  local i
  for i in "${!started_pids[@]}"; do
    [ "${started_pids[i]}" != "$1" ] || unset 'started_pids[i]'
  done
  started_pids=("${started_pids[@]}")
}
