# Cross build for arm64 (aarch64) Linux on a Debian machine of another
# architecture, with Debian's cross compilers (crossbuild-essential-arm64)
# and the :arm64 development packages, which multiarch installs beside the
# host's own. Programs built here run under qemu-user.
# Usage: cmake -S . -B build-arm64 --toolchain cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and CMake packages: the cross toolchain's own under
# /usr/aarch64-linux-gnu, then those of the :arm64 packages in the arm64
# multiarch folders (/usr/lib/aarch64-linux-gnu); the host's multiarch folder
# is not searched. Programs found are the host's.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# pkg-config (FindGLUT asks it first) reads only the arm64 .pc files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The test programs run under qemu-user with the arm64 C and C++ runtime of
# the :arm64 packages (libc6:arm64, which they all depend on), as on an arm64
# machine. Not with the cross toolchain's copy (qemu-aarch64 -L
# /usr/aarch64-linux-gnu): with that, the child that a death test forks
# spins forever.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
