#!/usr/bin/env bash
# Configures and builds the phone's native project (android/app/jni) for arm64 with
# Debian's cross compiler, against the SDL libraries' trees from Debian's source packages
# (unpacked by install-deps.sh into build-android-src/), and checks what it gives:
# libmain.so with SDL_main, and SDL's four libraries, all arm64.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
src="$root/build-android-src"
out="${1:-build-android}"
tree() { compgen -G "$src/$1-[0-9]*/" | head -1; }
mkdir -p "$out"
cmake -S tools/android_native -B "$out" -DCMAKE_BUILD_TYPE=Release \
    --toolchain "$root/cmake/aarch64-linux-gnu.cmake" \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
    ${CMAKE_C_COMPILER_LAUNCHER:+-DCMAKE_C_COMPILER_LAUNCHER=$CMAKE_C_COMPILER_LAUNCHER} \
    -DSDL2_SOURCE_DIR="$(tree libsdl2)" -DSDL2_IMAGE_SOURCE_DIR="$(tree libsdl2-image)" \
    -DSDL2_MIXER_SOURCE_DIR="$(tree libsdl2-mixer)" -DSDL2_TTF_SOURCE_DIR="$(tree libsdl2-ttf)" \
    -DJSON_INCLUDE_DIR=/usr/include >"$out/configure.log" 2>&1 ||
    { tail -n 40 "$out/configure.log"; exit 1; }
cmake --build "$out" -j"${JOBS:-6}" >"$out/build.log" 2>&1 || { grep -m 20 -B 3 -A 10 'error' "$out/build.log"; exit 1; }

# What the app packs: the five libraries, each an arm64 shared object.
status=0
for library in jni/libmain.so jni/SDL2/libSDL2-2.0.so jni/SDL2_image/libSDL2_image-2.0.so \
    jni/SDL2_mixer/libSDL2_mixer-2.0.so jni/SDL2_ttf/libSDL2_ttf-2.0.so; do
    file="$(ls "$out"/$library* 2>/dev/null | head -1)"
    if [[ -z $file ]] || ! readelf -h "$file" | grep -q 'AArch64'; then
        echo "missing or not arm64: $out/$library"; status=1
    fi
done
if ! grep -q ' T SDL_main$' <(aarch64-linux-gnu-nm -D --defined-only "$out/jni/libmain.so"); then
    echo "libmain.so defines no SDL_main"; status=1
fi
((status == 0)) && echo "phone's native project: libmain.so and SDL's four libraries built for arm64"
exit $status
