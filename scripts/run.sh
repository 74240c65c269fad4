#!/usr/bin/env bash
# Builds Sonari (installing what is missing) and starts the player.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset dev -DSONARI_BUILD_TESTS=OFF -DSONARI_BUILD_BENCH=OFF >/dev/null
cmake --build --preset dev --target sonari
exec build/dev/app/sonari "$@"
