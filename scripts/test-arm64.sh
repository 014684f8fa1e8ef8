#!/usr/bin/env bash
# The game and its tests built for arm64 (a phone's processor) with Debian's cross compiler
# and run under qemu's user-mode emulator, named as a prefix (no binfmt setting needed):
# the whole test suite, the autoplay through every level at 4:3, 16:9 and 20:9, and the
# same game on every build this machine makes (GCC and clang with libc++ on x86-64, GCC on
# arm64): one log, one set of settings, the same screenshots. Measured: 7.5 minutes with
# JOBS=3 and ccache's cache filled (the suite under qemu: 5.7 minutes of it).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
bash scripts/install-deps.sh
jobs="${JOBS:-$(nproc)}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" --toolchain "$root/cmake/aarch64-linux-gnu.cmake"
cmake --build build-arm64 -j"$jobs"
(cd build-arm64 && ctest -j"$jobs" --output-on-failure)

# Every level finished by the autoplay under the emulator, at each of the three aspects.
qemu="$(command -v qemu-aarch64)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
echo '{"PrivacyPolicyPanelShownOnce":1,"ConsentSet":1}' >"$scratch/start.json"
failed=0
for scene in 2TruckExterior 3TruckInterior 4TruckDecoration 5BurgarMaking 6PastaMaking 7PizzaMaking; do
    for size in 1024x768 1280x720 2400x1080; do
        cp "$scratch/start.json" "$scratch/$scene-$size.json"
        if "$qemu" build-arm64/foodtruck --headless --scene "$scene" --autoplay --seconds 900 --size "$size" \
            --settings "$scratch/$scene-$size.json" >"$scratch/$scene-$size.out" 2>&1; then
            echo "arm64 autoplay: $scene at $size finished"
        else
            echo "arm64 autoplay: $scene at $size did not finish (exit $?)"; failed=1
        fi
    done
done

# The x86-64 builds beside it: GCC's and clang's with libc++.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
cmake --build build -j"$jobs" --target foodtruck picture_diff
cmake -S . -B build-libcxx -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" --toolchain "$root/cmake/clang-libcxx.cmake"
cmake --build build-libcxx -j"$jobs" --target foodtruck
python3 tools/compare_builds/compare_builds.py gcc=build/foodtruck libcxx=build-libcxx/foodtruck \
    "arm64=$qemu build-arm64/foodtruck" || failed=1
exit $failed
