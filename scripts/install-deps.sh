#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test (as root);
# clang and its runtime (libFuzzer) build the fuzz targets of fuzz/.
set -euo pipefail
packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
    nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libvorbis-dev zlib1g-dev
    xvfb xauth
    clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
