#!/usr/bin/env bash
# Builds Sonari with its tests (installing what is missing) and runs every
# test, after checking that every tracked C++ file follows .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/format.sh --check
cmake --preset dev -DSONARI_BUILD_TESTS=ON -DSONARI_BUILD_BENCH=ON
cmake --build --preset dev
ctest --preset dev
