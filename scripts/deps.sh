#!/usr/bin/env bash
# Installs the Debian packages Sonari needs to build, run and test.
# Idempotent: asks apt only for what is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config ccache dpkg-dev file
  qt6-base-dev nasm
  libsdl2-dev libcurl4-openssl-dev libjpeg62-turbo-dev
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  # run
  fonts-wqy-microhei
  # fuzzing (libFuzzer and the sanitizer runtimes come with clang)
  clang libclang-rt-14-dev python3
  # formatting and static checks
  clang-format clang-tidy
  # tests and looking at the player
  python3 xvfb xauth xdotool ffmpeg pulseaudio pulseaudio-utils imagemagick trayer openbox
  dbus-daemon playerctl desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
