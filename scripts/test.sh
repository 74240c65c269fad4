#!/usr/bin/env bash
# Builds Sonari with its tests (installing what is missing) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset dev -DSONARI_BUILD_TESTS=ON -DSONARI_BUILD_BENCH=ON
cmake --build --preset dev
ctest --preset dev
