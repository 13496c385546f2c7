# Cross-compiles the native 32-bit Windows program with MinGW-w64.
# The -posix compilers are named on purpose: the -win32 variant lacks std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(TUNELODE_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${TUNELODE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TUNELODE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TUNELODE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TUNELODE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Statically linked, so the program needs none of the compiler's runtime DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs (and gtest's discovery) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
