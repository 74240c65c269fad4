#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target (or the one named) for the
# given number of seconds.
#   scripts/fuzz.sh SECONDS [name]
# New inputs go to build/fuzz/corpus/<name>/ (the seeds in fuzz/corpus/<name>/
# are read, never written); a crasher is saved in fuzz/crashers/<name>/, where
# CTest replays it once it is committed. Extra libFuzzer options can be given
# in FUZZ_OPTIONS.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [name]" >&2
  exit 2
fi
seconds=$1
only=${2:-}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

names=()
for f in fuzz/*_fuzz.cpp; do
  n=$(basename "$f" _fuzz.cpp)
  if [ -z "$only" ] || [ "$only" = "$n" ]; then names+=("$n"); fi
done
if ((${#names[@]} == 0)); then
  echo "no fuzz target named '$only'" >&2
  exit 2
fi

status=0
for n in "${names[@]}"; do
  work=build/fuzz/corpus/$n
  crashers=fuzz/crashers/$n
  mkdir -p "$work" "$crashers"
  seeds=()
  if [ -d "fuzz/corpus/$n" ]; then seeds+=("fuzz/corpus/$n"); fi
  echo "== $n: ${seconds}s"
  set +e
  # shellcheck disable=SC2086
  "build/fuzz/fuzz/${n}_fuzz" "$work" "${seeds[@]}" \
      -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$crashers/" ${FUZZ_OPTIONS:-} \
      >"build/fuzz/$n.log" 2>&1
  rc=$?
  set -e
  grep -E "^(fuzz check failed|==[0-9]+==|stat::number_of_executed_units|SUMMARY|artifact_prefix)" \
      "build/fuzz/$n.log" || true
  if [ $rc != 0 ]; then
    echo "!! $n found a fault; see build/fuzz/$n.log and $crashers/"
    status=1
  fi
  rmdir "$crashers" 2>/dev/null || true
done
exit $status
