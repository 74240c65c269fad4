#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over our sources (the
# headers they include come along), or over the named top-level folders.
#   scripts/tidy.sh [folder...]      e.g. scripts/tidy.sh platform skin
# Reads build/dev/compile_commands.json (configuring the dev preset when it
# is missing) and fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ ! -f build/dev/compile_commands.json ]; then
  cmake --preset dev -DSONARI_BUILD_TESTS=ON -DSONARI_BUILD_BENCH=ON >/dev/null
fi
# Generated sources (moc, artwork) must exist for the files that include them.
cmake --build --preset dev >/dev/null

if (($# == 0)); then
  set -- app bench desktop fuzz lyrics magnet meter platform playlist resources skin tags tests
fi
folders=$(IFS='|'; echo "$*")
run-clang-tidy -quiet -j 2 -p build/dev "^${root}/(${folders})/"
