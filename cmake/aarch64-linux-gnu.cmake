# The game and its tests for arm64 (a phone's processor) with Debian's cross compiler and
# its arm64 libraries (multiarch: /usr/lib/aarch64-linux-gnu), run here under qemu's
# user-mode emulator, which CMake puts before every program it runs: the tests, their
# discovery, the content packer, and (through FOODTRUCK_EMULATOR) the game the tests start.
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Named by its path, so that no binfmt setting of the machine is needed; arm64's loader
# and libraries are where multiarch puts them, so qemu needs no sysroot.
find_program(FOODTRUCK_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${FOODTRUCK_QEMU})
# The arm64 .pc files, not the machine's own.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(FOODTRUCK_BENCHMARKS OFF CACHE BOOL "")
