#!/usr/bin/env bash
# Renders the program icon and the About-dialog logos from their SVG sources
# into the PNG files kept beside them (needs rsvg-convert, Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/resources/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }

for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" twgen.svg --output "twgen-$size.png"
done

# Logos at their pixel size for the About dialog, and twice that for high-density screens.
render_logo() {
    local name=$1 width=$2 height=$3
    rsvg-convert --width "$width" --height "$height" "$name.svg" --output "$name.png"
    rsvg-convert --width $((width * 2)) --height $((height * 2)) "$name.svg" --output "$name@2x.png"
}
render_logo tidewarden-logo 330 46
render_logo brackwater-logo 330 67
