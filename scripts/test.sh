#!/usr/bin/env bash
# Builds TWGen and runs every test: once with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzer briefly
# (scripts/fuzz.sh --long runs them for an hour).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs=$(nproc)

for preset in ci asan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz"
scripts/fuzz.sh "${TWGEN_FUZZ_SECONDS:-30}"
