#!/usr/bin/env bash
# Formats every tracked C++ file with the repository's .clang-format.
#   scripts/format.sh          formats them in place
#   scripts/format.sh --check  changes nothing; lists the files that are not
#                              formatted and fails when there are any
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then check=1; fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if ((${#files[@]} == 0)); then exit 0; fi

if ((check == 0)); then
  clang-format -i -- "${files[@]}"
  exit 0
fi

unformatted=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror -- "$f" >/dev/null 2>&1; then
    unformatted+=("$f")
  fi
done
if ((${#unformatted[@]})); then
  echo "Not formatted with .clang-format (run scripts/format.sh):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
