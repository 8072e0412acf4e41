#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs them, printing one table;
# arguments go to the benchmark program (e.g. --benchmark_filter=OpenStore).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
exec build/bench/bench/twgen_bench "$@"
