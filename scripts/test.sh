#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once as a normal build, then once
# more built with AddressSanitizer and UndefinedBehaviorSanitizer (stopping at the first report).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest -j"$jobs" --output-on-failure --timeout 600)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFOODTRUCK_SANITIZE=ON -DFOODTRUCK_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-sanitize && ctest -j"$jobs" --output-on-failure --timeout 900)
