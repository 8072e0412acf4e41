#!/usr/bin/env bash
# Builds TWGen (optimised) and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/twgen "$@"
