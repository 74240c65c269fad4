#!/usr/bin/env bash
# Process-level cost of playback: the tiny player (only the device) plays
# each 60-second tone in real time on SDL's dummy driver; ffmpeg decodes the
# same file to nothing. Prints CPU seconds per second of audio and the peak
# resident memory of each process.
#
#   bench/media/measure_playback.sh [BUILD_DIR]     (default build/dev)
set -euo pipefail
build=${1:-build/dev}
player=$build/bench/media/sonari_play_file
files=$build/fixtures/media-long
[ -x "$player" ] || { echo "build the target sonari_play_file first" >&2; exit 1; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

for f in "$files/long.mp3" "$files/long.wma"; do
  echo "== $(basename "$f")"
  "$player" "$f" | sed 's/^/  sonari_play_file: /'
  /usr/bin/time -f '%U %S %M' -o /tmp/sonari_ffmpeg_time.$$ \
    ffmpeg -nostdin -hide_banner -loglevel error -i "$f" -f null -
  read -r user sys rss </tmp/sonari_ffmpeg_time.$$
  rm -f /tmp/sonari_ffmpeg_time.$$
  awk -v u="$user" -v s="$sys" -v r="$rss" \
    'BEGIN { printf "  ffmpeg -f null:    cpu_s=%.3f cpu_per_audio_s=%.5f max_rss_kib=%d\n", u + s, (u + s) / 60, r }'
done
