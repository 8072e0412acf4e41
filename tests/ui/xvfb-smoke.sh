#!/usr/bin/env bash
# Starts the built twgen on a virtual X server (the xcb platform, as on a
# desktop), waits for its window to map, and ends it as a user would: File >
# Exit by its mnemonic keys. Passes when twgen then exits with 0.
set -euo pipefail
twgen=$1

for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed; skipped (scripts/install-deps.sh --tests installs it)"
        exit 77
    fi
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY

timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    "$1" 2>"$2/stderr" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tidewarden Zivodariz$" | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 alt+f x
    status=0
    wait "$pid" || status=$?
    cat "$2/stderr" >&2
    exit "$status"
' smoke "$twgen" "$home"
