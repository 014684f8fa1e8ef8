#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (as root);
# clang and its runtime (libFuzzer) build the fuzz targets of fuzz/, and with libc++ the
# game as the phone's standard library builds it. The phone's paths need more: Debian's
# arm64 cross compiler, arm64 builds of the libraries and qemu's user-mode emulator (the
# arm64 build), Mesa's OpenGL ES (SDL's GLES2 renderer) and the SDL libraries' source
# trees from Debian's source packages (the phone's native project, in build-android-src/).
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
    nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libvorbis-dev zlib1g-dev
    xvfb xauth
    clang libclang-rt-14-dev libc++-14-dev libc++abi-14-dev lld
    libgles2 libegl1 libgl1-mesa-dri libegl-mesa0
    g++-aarch64-linux-gnu qemu-user dpkg-dev
    libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-mixer-dev:arm64 libsdl2-ttf-dev:arm64
    libgtest-dev:arm64 libgmock-dev:arm64 zlib1g-dev:arm64
    # SDL_mixer's MIDI library wants a JACK: the one both architectures can share.
    libjack-jackd2-dev:arm64
)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
fi
# Debian's source packages, beside its binary ones, for `apt-get source`.
source_list=/etc/apt/sources.list.d/foodtruck-deb-src.sources
if [[ ! -f $source_list ]]; then
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
        sed 's/^Types: deb$/Types: deb-src/' >"$source_list.new"
    if ! grep -q '^URIs:' "$source_list.new"; then
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' >"$source_list.new"
    fi
    mv "$source_list.new" "$source_list"
    sources_added=1
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive
if ((${#missing[@]})) || [[ -n ${sources_added:-} ]]; then
    apt-get update -qq
fi
if ((${#missing[@]})); then
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The SDL libraries' trees as Debian ships them, unpacked once, for the phone's native
# project (scripts/build-android-native.sh). Debian's SDL2_ttf tree has no external/ folder
# (which a release archive carries): FreeType and HarfBuzz come from Debian's own source
# packages of them, put where SDL2_ttf looks for its own copies.
source_dir=build-android-src
mkdir -p "$source_dir"
for package in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype harfbuzz; do
    if ! compgen -G "$source_dir/$package-[0-9]*/CMakeLists.txt" >/dev/null; then
        (cd "$source_dir" && apt-get source -qq "$package" >/dev/null 2>&1) ||
            { apt-get update -qq && (cd "$source_dir" && apt-get source -qq "$package" >/dev/null); }
    fi
done
ttf_tree="$(compgen -G "$source_dir/libsdl2-ttf-[0-9]*/" | head -1)"
mkdir -p "$ttf_tree/external"
for library in freetype harfbuzz; do
    library_tree="$(cd "$source_dir" && compgen -G "$library-[0-9]*" | head -1)"
    ln -sfn "../../$library_tree" "$ttf_tree/external/$library"
done
