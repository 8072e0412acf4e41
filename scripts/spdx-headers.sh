#!/usr/bin/env bash
# Puts the licence identifier on the first line of every C++ source and header
# of the program, its tests, benchmarks, fuzzers and tools that lacks it; a
# second run changes nothing. With --check, changes nothing and names each
# file that lacks it (exit 1 if any does).
#   scripts/spdx-headers.sh [--check]
# The tests' sample trees (tests/data) and the fuzzers' seeds (fuzz/corpus) are
# input data and stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
header='// SPDX-License-Identifier: GPL-3.0-or-later'
check=0
case ${1:-} in
    "") ;;
    --check) check=1 ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

missing=0
while IFS= read -r -d '' file; do
    IFS= read -r first <"$file" || true
    [ "$first" = "$header" ] && continue
    if [ "$check" -eq 1 ]; then
        echo "$file: no '$header' on its first line"
        missing=1
    else
        { printf '%s\n' "$header"; cat "$file"; } >"$file.spdx"
        chmod --reference="$file" "$file.spdx"
        mv "$file.spdx" "$file"
    fi
done < <(find src app tests bench fuzz tools \( -path tests/data -o -path fuzz/corpus \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
exit "$missing"
