# SPDX-License-Identifier: GPL-3.0-or-later
# Every target of the project calls whirlan_target_defaults() so that warnings
# and sanitizers are set per target, never through global flags.
add_library(whirlan_build_options INTERFACE)
target_compile_options(whirlan_build_options INTERFACE -Wall -Wextra)
# Project headers are included by their folder from the root:
# "platform/canvas.h", "editor/window.h", "programmer/link.h".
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
