#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each one from its seed corpus.
#   scripts/fuzz.sh [SECONDS]   each fuzzer in turn, SECONDS each (default 30)
#   scripts/fuzz.sh --long      all fuzzers at once, an hour each (TWGEN_FUZZ_SECONDS
#                               to change), the grown corpus kept in build/fuzz/corpus
# Inputs that crash are kept in build/fuzz/crashes and each run's output in
# build/fuzz/logs; the script fails when a fuzzer does.
set -euo pipefail
cd "$(dirname "$0")/.."

long=false
seconds=${1:-30}
if [ "${1:-}" = "--long" ]; then
    long=true
    seconds=${TWGEN_FUZZ_SECONDS:-3600}
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# The fuzzers find the program's modules (libsodium's) where the build put them.
export LD_LIBRARY_PATH="$PWD/build/fuzz${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

crashes=build/fuzz/crashes
logs=build/fuzz/logs
mkdir -p "$crashes" "$logs"
shopt -s nullglob

# Runs one fuzzer: its corpus grows in a working folder seeded from fuzz/corpus.
run() {
    local fuzzer=$1 name corpus dict=()
    name=$(basename "$fuzzer")
    if $long; then
        corpus=build/fuzz/corpus/$name
        mkdir -p "$corpus"
    else
        corpus=$(mktemp -d)
    fi
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
    local status=0
    "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$crashes/$name-" \
        "${dict[@]}" "$corpus" >"$logs/$name.log" 2>&1 || status=$?
    $long || rm -rf "$corpus"
    echo "$name: $(tail -n 1 "$logs/$name.log")"
    return "$status"
}

failed=0
if $long; then
    pids=()
    for fuzzer in build/fuzz/fuzz/*Fuzzer; do
        run "$fuzzer" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || failed=1
    done
else
    for fuzzer in build/fuzz/fuzz/*Fuzzer; do
        run "$fuzzer" || failed=1
    done
fi
if [ "$failed" -ne 0 ]; then
    echo "A fuzzer failed; see $logs and $crashes" >&2
    exit 1
fi
