#!/usr/bin/env bash
# Renders docs/screenshots/*.png (the README's and the metainfo's pictures)
# from the real window on the offscreen platform, at 100 % scale in DejaVu
# Sans, on a home of its own with made-up serial ports. Run it again after a
# change to a page or dialog and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset docs >/dev/null
cmake --build --preset docs -j "$(nproc)" --target twgen-screenshots
env -u QT_SCALE_FACTOR -u QT_FONT_DPI QT_QPA_PLATFORM=offscreen \
    build/docs/tools/screenshots/twgen-screenshots docs/screenshots
ls docs/screenshots/*.png
