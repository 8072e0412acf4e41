#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs each one; arguments go to every
# benchmark (e.g. --benchmark_filter=OpenStore).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
shopt -s nullglob
for benchmark in build/bench/bench/*Benchmark; do
    echo "== $(basename "$benchmark")"
    "$benchmark" "$@"
done
