# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed copy holds beside the programs and the backdrop (which
# their own folders install): menu entries, icons, file types, software-centre
# data, manual pages, the README and the documents. scripts/package.sh makes the Debian
# package of it all with debian/.
set(whirlan_icon_sizes 16 22 24 32 48 64 128 256)
function(whirlan_install_icon name context)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${name}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context})
  foreach(size ${whirlan_icon_sizes})
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}x${size}/${name}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/${context})
  endforeach()
endfunction()

foreach(entry whirlan whirlan-programmer)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/${entry}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  whirlan_install_icon(${entry} apps)
endforeach()

# Project files and memory images, named by the menu entries' MimeType=.
install(FILES ${PROJECT_SOURCE_DIR}/resources/whirlan-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME whirlan.xml)
foreach(type application-x-whirlan-project application-x-whirlan-memory-image)
  whirlan_install_icon(${type} mimetypes)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.whirlan.metainfo.xml
              ${PROJECT_SOURCE_DIR}/resources/org.example.whirlan.programmer.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The README and the documents it names in docs/ (the manual, which the
# editor's Help shows, the command lines, developing, packaging) with their
# pictures, in the source's layout so that links and pictures work as there.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${WHIRLAN_INSTALL_DOCDIR})
file(GLOB whirlan_documents CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${whirlan_documents} DESTINATION ${WHIRLAN_INSTALL_DOCDIR}/docs)

include(${CMAKE_CURRENT_LIST_DIR}/ManualPages.cmake)

# bash completion of the command lines, loaded on demand by bash-completion.
install(FILES ${PROJECT_SOURCE_DIR}/resources/completion/whirlan-programmer
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
