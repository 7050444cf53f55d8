# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources of a program: its icon (and its file type's), made at
# build time from the project's icons into a multi-size .ico, its version from
# project(), and the manifest in windows/program.manifest. Elsewhere nothing.
#
# whirlan_windows_resources(<target> ICON <icon name> [DOCUMENT_ICON <icon name>]
#                           DESCRIPTION <text>)
if(NOT WIN32)
  function(whirlan_windows_resources)
  endfunction()
  return()
endif()

enable_language(RC)
# The build machine's icotool (Debian's icoutils) packs the PNGs rendered
# from resources/icons/*.svg; 256 pixels go in as PNG, as Windows takes them.
find_program(WHIRLAN_ICOTOOL icotool REQUIRED)
set(whirlan_ico_sizes 16 24 32 48 64 128)

# <name>.ico in the build folder, from resources/icons/<size>x<size>/<name>.png.
function(whirlan_windows_icon name out_var)
  set(ico ${CMAKE_BINARY_DIR}/windows/${name}.ico)
  set(pngs)
  foreach(size ${whirlan_ico_sizes})
    list(APPEND pngs ${PROJECT_SOURCE_DIR}/resources/icons/${size}x${size}/${name}.png)
  endforeach()
  set(large ${PROJECT_SOURCE_DIR}/resources/icons/256x256/${name}.png)
  if(NOT TARGET whirlan_icon_${name})
    add_custom_command(OUTPUT ${ico}
      COMMAND ${WHIRLAN_ICOTOOL} --create --output=${ico} ${pngs} --raw=${large}
      DEPENDS ${pngs} ${large}
      COMMENT "Packing ${name}.ico")
    add_custom_target(whirlan_icon_${name} DEPENDS ${ico})
  endif()
  set(${out_var} ${ico} PARENT_SCOPE)
endfunction()

function(whirlan_windows_resources target)
  cmake_parse_arguments(ARG "" "ICON;DOCUMENT_ICON;DESCRIPTION" "" ${ARGN})
  get_target_property(output_name ${target} OUTPUT_NAME)
  if(NOT output_name)
    set(output_name ${target})
  endif()
  get_target_property(suffix ${target} SUFFIX)
  if(NOT suffix)
    set(suffix .exe)
  endif()
  set(WHIRLAN_RC_NAME ${output_name})
  set(WHIRLAN_RC_FILE ${output_name}${suffix})
  set(WHIRLAN_RC_DESCRIPTION "${ARG_DESCRIPTION}")
  # Windows counts four parts; project() gives two to four.
  set(version)
  foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
      list(APPEND version 0)
    else()
      list(APPEND version ${PROJECT_VERSION_${part}})
    endif()
  endforeach()
  list(JOIN version "," WHIRLAN_RC_VERSION_COMMAS)
  list(JOIN version "." WHIRLAN_RC_VERSION_DOTTED)

  whirlan_windows_icon(${ARG_ICON} WHIRLAN_RC_ICON)
  set(icon_targets whirlan_icon_${ARG_ICON})
  set(WHIRLAN_RC_DOCUMENT_ICON_LINE "")
  if(ARG_DOCUMENT_ICON)
    whirlan_windows_icon(${ARG_DOCUMENT_ICON} document_ico)
    set(WHIRLAN_RC_DOCUMENT_ICON_LINE "2 ICON \"${document_ico}\"")
    list(APPEND icon_targets whirlan_icon_${ARG_DOCUMENT_ICON})
  endif()
  set(dir ${CMAKE_BINARY_DIR}/windows/${target})
  set(WHIRLAN_RC_MANIFEST ${dir}/program.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/windows/program.manifest ${WHIRLAN_RC_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/windows/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  set_source_files_properties(${dir}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${WHIRLAN_RC_ICON};${document_ico};${WHIRLAN_RC_MANIFEST}")
  add_dependencies(${target} ${icon_targets})
endfunction()
