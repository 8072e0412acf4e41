#!/usr/bin/env bash
# Formats every C++ source and header of the program, its tests, benchmarks,
# fuzzers and tools by .clang-format; with --check, changes nothing and names
# each place that is not so formatted (exit 1 if any is).
#   scripts/format.sh [--check]
# The tests' sample trees (tests/data) and the fuzzers' seeds (fuzz/corpus) are
# input data and stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
    "") mode=(-i) ;;
    --check) mode=(--dry-run --Werror) ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
find src app tests bench fuzz tools \( -path tests/data -o -path fuzz/corpus \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 clang-format "${mode[@]}" || exit 1
