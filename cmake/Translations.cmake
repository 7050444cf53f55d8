# SPDX-License-Identifier: GPL-3.0-or-later
# The windows speak German, French and Spanish besides the English of their
# sources. The .ts files under resources/translations are kept in the tree;
# `cmake --build <build> --target update_translations` brings them up to date
# with the sources (lupdate), and every build compiles them (lrelease) into the
# program, under :/i18n. The cross-built Qt for Windows has no Linguist tools;
# there the programs stay English.
set(WHIRLAN_LANGUAGES de fr es)
if(WIN32)
  find_package(Qt6 COMPONENTS LinguistTools)
else()
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
endif()

# whirlan_add_translations(<target> <catalogue> SOURCES_OF <targets>...)
# Compiles <catalogue>_<language>.ts into <target>; lupdate reads the sources
# of the targets given, so texts of the core libraries that a window shows are
# found too.
function(whirlan_add_translations target catalogue)
  cmake_parse_arguments(ARG "" "" "SOURCES_OF" ${ARGN})
  if(NOT COMMAND qt_add_translations)
    message(STATUS "No Qt Linguist tools: ${catalogue} stays English")
    return()
  endif()
  set(ts_files "")
  foreach(language IN LISTS WHIRLAN_LANGUAGES)
    list(APPEND ts_files ${PROJECT_SOURCE_DIR}/resources/translations/${catalogue}_${language}.ts)
  endforeach()
  set(sources "")
  foreach(source_target IN LISTS ARG_SOURCES_OF)
    get_target_property(source_dir ${source_target} SOURCE_DIR)
    get_target_property(target_sources ${source_target} SOURCES)
    foreach(source IN LISTS target_sources)
      if(IS_ABSOLUTE "${source}")
        list(APPEND sources "${source}")
      else()
        list(APPEND sources "${source_dir}/${source}")
      endif()
    endforeach()
  endforeach()
  qt_add_translations(${target} TS_FILES ${ts_files} RESOURCE_PREFIX /i18n SOURCES ${sources}
    LUPDATE_OPTIONS -no-obsolete -locations none)
endfunction()
