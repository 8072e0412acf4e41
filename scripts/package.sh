#!/usr/bin/env bash
# Builds TWGen (optimised) and packs it as a Debian package in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
cd build/release
rm -f twgen_*.deb
cpack -G DEB
