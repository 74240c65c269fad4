#!/usr/bin/env bash
# Fetches Debian's FFmpeg source package (the upstream tarball with Debian's
# patches) into CACHE, once, and unpacks it into DEST. The player's decoder
# is built from it with only the demuxers and decoders of the formats it
# plays (cmake/FFmpegAudio.cmake).
#
#   scripts/ffmpeg_source.sh CACHE DEST
#
# The source comes from the same mirrors and keys as the system's own
# packages: their deb lines, turned into deb-src lines in private apt state,
# so nothing of the system's apt configuration changes. apt checks the files
# against the signed index; dpkg-source then needs no key of its own.
set -euo pipefail
cache=$1
dest=$2
mkdir -p "$cache"

newest_dsc() {
  find "$cache" -maxdepth 1 -name 'ffmpeg_*.dsc' | sort -V | tail -n 1
}

dsc=$(newest_dsc)
if [ -z "$dsc" ]; then
  state=$cache/apt
  rm -rf "$state"
  mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$state/parts"
  : >"$state/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb\s/deb-src /p' /etc/apt/sources.list >>"$state/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^deb\s/deb-src /p' "$f" >>"$state/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$state/parts/$(basename "$f")"
  done
  apt_opts=(-o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/parts"
            -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
            -o "Debug::NoLocking=1" -qq)
  echo "Fetching Debian's FFmpeg source into $cache" >&2
  apt-get "${apt_opts[@]}" update
  (cd "$cache" && apt-get "${apt_opts[@]}" source --download-only ffmpeg 2>&1 |
     grep -v 'unsandboxed as root' >&2 || true)
  dsc=$(newest_dsc)
  [ -n "$dsc" ] || { echo "Debian's FFmpeg source could not be fetched" >&2; exit 1; }
fi

rm -rf "$dest"
dpkg-source --no-check -x "$dsc" "$dest" >/dev/null
echo "FFmpeg source: $(basename "$dsc")" >&2
