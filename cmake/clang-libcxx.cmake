# The desktop game built the way the phone's compiler builds it: clang with LLVM's own
# standard library, libc++ (the NDK's), instead of GCC's libstdc++.
#   cmake -S . -B build-libcxx --toolchain cmake/clang-libcxx.cmake
# Every C++ library linked must be built with libc++ too: GoogleTest is built from Debian's
# source package of it (/usr/src/googletest), Google Benchmark is left out.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-stdlib=libc++")
set(FOODTRUCK_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "")
set(FOODTRUCK_BENCHMARKS OFF CACHE BOOL "")
