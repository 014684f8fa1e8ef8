#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (extra arguments go to the game).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOODTRUCK_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target foodtruck
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec ./build/foodtruck "$@"
fi
echo "No display found: starting the game on a virtual screen (xvfb)." >&2
exec xvfb-run -a ./build/foodtruck "$@"
