# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed copy needs beside the programs: menu entries, icons, and
# the Debian package that carries it all. The programs and the backdrop are
# installed by their own folders.
foreach(entry whirlan whirlan-programmer)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/${entry}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${entry}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}x${size}/${entry}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()

set(WHIRLAN_PACKAGE_MAINTAINER "Whirlan developers <whirlan@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME whirlan)
set(CPACK_PACKAGE_VENDOR "The Whirlan project")
set(CPACK_PACKAGE_CONTACT "${WHIRLAN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture editor and loader for a spinning POV LED display")
# The extended description in lines shorter than 80 characters, as Debian's
# tools expect it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Whirlan draws and traces pictures for a spinning persistence-of-vision"
  "display of 32 RGB LEDs and exports the display's memory image."
  "whirlan-programmer previews a memory image and writes it into the display"
  "over a serial port, from its window or from a script."
  "whirlan-convert converts many pictures at once on the command line."
  "whirlan-displaysim simulates the display's electronics for trying"
  "whirlan-programmer without hardware.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the programs link, with their versions, come from the
# binaries themselves (dpkg-shlibdeps); Qt's platform and picture plugins ship
# in libqt6gui6, which they bring in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' font; without it they fall back to a narrower or smaller one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
include(CPack)
