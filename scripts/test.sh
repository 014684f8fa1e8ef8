#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once as a normal build (with the check
# of the stored sounds), then once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (stopping at the first report), and with the sanitizer build the
# short runs of the reliability programs: the kill test of the settings store, the monkey over
# every scene (random input, and recovery after a clumsy child) and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest -j"$jobs" --output-on-failure)
# The sounds as stored: durations, peaks, loop seams after encoding and as the mixer loads them.
cmake --build build -j"$jobs" --target synth_sounds_check

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFOODTRUCK_SANITIZE=ON -DFOODTRUCK_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-sanitize && ctest -j"$jobs" --output-on-failure)

build-sanitize/foodtruck_settings_kill --rounds 300
build-sanitize/foodtruck_monkey --events 200000
# Recovery: a clumsy child in every level, then the autoplay must still finish it (fifty runs
# take seconds in the release build, minutes with the sanitizers; ctest runs eight of them
# in both builds).
build/foodtruck_monkey --recovery 50 --seed 1
bash scripts/fuzz.sh 20
