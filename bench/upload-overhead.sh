#!/usr/bin/env bash
# What twgen --upload adds to the time of the tools it runs, against the
# simulated board with the stand-in compiler (the tests' build, build/ci):
# the upload's wall time, less the stand-in compile, the avrdude run and the
# probe's own wait (twgen --find-controller on the board's port), each timed
# alone against a fresh board. Goal: under 200 ms. Runs each part 3 times and
# keeps the fastest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
simboard=$build/tests/simboard/simboard
optiboot=$build/tests/simboard/optiboot_atmega328.hex
cli=$build/tests/stand-ins/arduino-cli
avrdude=$(command -v avrdude)
[ -x "$simboard" ] && [ -x "$build/twgen" ] || { echo "build $build first (cmake --build --preset ci)"; exit 1; }

home=$(mktemp -d)
trap 'kill "$board" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/bin" "$home/.config" "$home/.arduino15/packages/arduino/hardware/avr/1.8.6"
ln -s "$PWD/$cli" "$home/bin/arduino-cli"
ln -s "$avrdude" "$home/bin/avrdude"
board=

start_board() {
    [ -n "$board" ] && kill "$board" 2>/dev/null && wait "$board" 2>/dev/null || true
    rm -f "$home/device"
    "$simboard" --bootloader "$optiboot" --flash-out "$home/flash" --eeprom-out "$home/eeprom" \
        >"$home/device" &
    board=$!
    while [ ! -s "$home/device" ]; do sleep 0.05; done
    device=$(head -n 1 "$home/device")
}

now() { date +%s.%N; }
run() { env -i HOME="$home" XDG_CONFIG_HOME="$home/.config" PATH="$home/bin" "$@" >/dev/null 2>&1; }
best() { printf '%s\n' "$@" | sort -n | head -n 1; }

uploads=() tools=() probes=()
for _ in 1 2 3; do
    start_board
    t0=$(now); run "$build/twgen" --upload controller --port "$device"; t1=$(now)
    uploads+=("$(echo "$t1 - $t0" | bc)")
    sketch=$(ls -d "$home"/Arduino/TW_* | tail -n 1)

    start_board
    t0=$(now); run TWGEN_SERIAL_PORTS="$device" "$build/twgen" --find-controller || true; t1=$(now)
    probes+=("$(echo "$t1 - $t0" | bc)")

    start_board
    out=$(mktemp -d)
    t0=$(now)
    run "$cli" compile --fqbn arduino:avr:uno --libraries "$home/Arduino/libraries" \
        --output-dir "$out" "$sketch"
    run "$avrdude" -c arduino -p atmega328p -P "$device" -b 115200 -D \
        -U "flash:w:$(ls "$out"/*.pde.hex "$out"/*.ino.hex 2>/dev/null | grep -v with_bootloader | head -n 1):i"
    t1=$(now)
    rm -rf "$out"
    tools+=("$(echo "$t1 - $t0" | bc)")
done
upload=$(best "${uploads[@]}") tool=$(best "${tools[@]}") probe=$(best "${probes[@]}")
added=$(echo "($upload - $tool - $probe) * 1000" | bc)
printf 'upload %.3f s; compile and avrdude %.3f s; probe %.3f s\n' "$upload" "$tool" "$probe"
printf 'added by the upload: %.0f ms (goal: under 200 ms)\n' "$added"
