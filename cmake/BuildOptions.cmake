# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the project calls whirlan_target_defaults() so that warnings
# and sanitizers are set per target, never through global flags.
add_library(whirlan_build_options INTERFACE)
target_compile_options(whirlan_build_options INTERFACE -Wall -Wextra)
option(WHIRLAN_WERROR "Treat compiler warnings as errors (the test build turns it on)" OFF)
if(WHIRLAN_WERROR)
  target_compile_options(whirlan_build_options INTERFACE -Werror)
endif()
# Project headers are included by their folder from the root:
# "platform/core/canvas.h", "editor/core/model.h", "programmer/core/link.h".
target_include_directories(whirlan_build_options INTERFACE ${PROJECT_SOURCE_DIR})
if(WHIRLAN_SANITIZE)
  # _GLIBCXX_ASSERTIONS checks every std::array index, so a step outside a
  # table fails even where it would land inside a neighbouring member.
  target_compile_options(whirlan_build_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_definitions(whirlan_build_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(whirlan_build_options INTERFACE -fsanitize=address,undefined)
endif()

function(whirlan_target_defaults target)
  target_link_libraries(${target} PRIVATE whirlan_build_options)
endfunction()

# One static library of the project with its Whirlan:: alias.
# whirlan_add_library(<target> <Alias> SOURCES ... [LINKS <public dependencies>...])
function(whirlan_add_library target alias)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(Whirlan::${alias} ALIAS ${target})
  if(ARG_LINKS)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  endif()
  whirlan_target_defaults(${target})
endfunction()

# The window icon of a program, carried by its window library in every size
# (platform::programIcon finds them), for desktops without the installed icon.
function(whirlan_add_window_icon target name)
  set(files)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND files ${PROJECT_SOURCE_DIR}/resources/icons/${size}x${size}/${name}.png)
  endforeach()
  qt_add_resources(${target} ${name}_icons PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/resources/icons FILES ${files})
endfunction()

# One benchmark program: it prints its figures and finds the shipped resources.
# whirlan_add_bench(<name> SOURCES ... LIBS ...)
function(whirlan_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE WHIRLAN_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources")
  whirlan_target_defaults(${name})
endfunction()
