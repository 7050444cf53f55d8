# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page for each command, made by help2man from the command's own
# --help, with the sections of resources/man/<command>.h2m.in added (EXAMPLES,
# the editor's KEYS, FILES, ...); whirlan-convert's page also gets the help of
# each of its commands, options and all. Where
# help2man is missing the build goes on without them; Windows has no manual
# pages, and the build machine could not run its programs for help2man.
if(WIN32)
  return()
endif()
find_program(WHIRLAN_HELP2MAN help2man)
if(NOT WHIRLAN_HELP2MAN)
  message(STATUS "help2man not found: no manual pages")
  return()
endif()

set(WHIRLAN_FULL_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/whirlan)
set(WHIRLAN_FULL_DOCDIR ${CMAKE_INSTALL_PREFIX}/${WHIRLAN_INSTALL_DOCDIR})
set(whirlan_manual_pages)
function(whirlan_manual_page command summary)
  if(NOT TARGET ${command})
    return()
  endif()
  set(include ${CMAKE_BINARY_DIR}/man/${command}.h2m)
  set(page ${CMAKE_BINARY_DIR}/man/${command}.1)
  if(command STREQUAL "whirlan-convert")
    # Its commands' options come from each command's own --help.
    set(written ${CMAKE_BINARY_DIR}/man/${command}.written.h2m)
    configure_file(${PROJECT_SOURCE_DIR}/resources/man/${command}.h2m.in ${written} @ONLY)
    add_custom_command(OUTPUT ${include}
      COMMAND ${CMAKE_COMMAND} -DCONVERTER=$<TARGET_FILE:${command}> -DINCLUDE_IN=${written}
              -DINCLUDE_OUT=${include} -P ${PROJECT_SOURCE_DIR}/cmake/ConverterCommandsPage.cmake
      DEPENDS ${command} ${written} ${PROJECT_SOURCE_DIR}/cmake/ConverterCommandsPage.cmake
      COMMENT "The commands of ${command}(1)")
  else()
    configure_file(${PROJECT_SOURCE_DIR}/resources/man/${command}.h2m.in ${include} @ONLY)
  endif()
  # The version is the project's, given here, so a page never depends on
  # what --version prints first.
  add_custom_command(OUTPUT ${page}
    COMMAND ${WHIRLAN_HELP2MAN} --no-info --section=1 --version-string=${PROJECT_VERSION}
            --name=${summary} --include=${include} --output=${page} $<TARGET_FILE:${command}>
    DEPENDS ${command} ${include}
    COMMENT "Manual page ${command}(1)")
  set(whirlan_manual_pages ${whirlan_manual_pages} ${page} PARENT_SCOPE)
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

whirlan_manual_page(whirlan "picture editor for a spinning POV LED display")
whirlan_manual_page(whirlan-programmer "write a memory image into a spinning POV LED display")
whirlan_manual_page(whirlan-convert "convert pictures for a spinning POV LED display in batches")
whirlan_manual_page(whirlan-displaysim "simulate the electronics of a spinning POV LED display")
add_custom_target(whirlan_manual_pages ALL DEPENDS ${whirlan_manual_pages})
