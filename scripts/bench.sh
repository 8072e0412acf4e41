#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs them: each benchmark's own line,
# then one table of the figures the program is held to (the window's start
# and memory, the headless run's time, memory and system calls against a
# plain writer, Find Controller over 1, 2 and 4 silent ports against one),
# each measured in this run, with its goal; arguments go to the benchmark
# program (e.g. --benchmark_filter=OpenStore).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
exec build/bench/bench/twgen_bench "$@"
