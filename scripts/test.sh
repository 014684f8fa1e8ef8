#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once as a normal build (with the check
# of the stored sounds; its window tests draw through SDL's software renderer and through
# its OpenGL ES 2 renderer, a phone's, under Mesa), once built as the phone's compiler
# builds it (clang with libc++) playing every scene as the normal build does, the phone's
# native project built for arm64, then once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (stopping at the first report), and with the sanitizer build the
# short runs of the reliability programs: the kill test of the settings store, the monkey over
# every scene (random input, and recovery after a clumsy child) and the fuzz targets. The arm64
# build under emulation is scripts/test-arm64.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs="${JOBS:-$(nproc)}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest -j"$jobs" --output-on-failure)
# The sounds as stored: durations, peaks, loop seams after encoding and as the mixer loads them.
cmake --build build -j"$jobs" --target synth_sounds_check

# The phone's standard library: clang with libc++, its tests, and the same game as GCC's.
cmake -S . -B build-libcxx -DCMAKE_BUILD_TYPE=RelWithDebInfo --toolchain "$PWD/cmake/clang-libcxx.cmake"
cmake --build build-libcxx -j"$jobs"
(cd build-libcxx && ctest -j"$jobs" --output-on-failure)
python3 tools/compare_builds/compare_builds.py gcc=build/foodtruck libcxx=build-libcxx/foodtruck
# The phone's native project, for arm64 against Debian's SDL source trees.
JOBS="$jobs" bash scripts/build-android-native.sh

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
