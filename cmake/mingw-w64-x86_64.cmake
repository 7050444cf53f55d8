# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (package
# g++-mingw-w64-x86-64-posix). The POSIX-threads flavour is the one that has
# std::thread and std::mutex, which Qt and the converter rely on.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WHIRLAN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WHIRLAN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WHIRLAN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${WHIRLAN_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW sysroot and the cross-built Qt
# (added through CMAKE_PREFIX_PATH), never from the build machine's /usr.
set(CMAKE_FIND_ROOT_PATH /usr/${WHIRLAN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine when it is there, so ctest works in the build tree.
find_program(WHIRLAN_WINE wine)
if(WHIRLAN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WHIRLAN_WINE})
endif()
