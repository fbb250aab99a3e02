# Installation as a desktop program, and the Debian package (make package).

if(WIN32)
  if(COLGROUP_BUILD_WINDOW)
    include(packaging/windows/windows.cmake)
  endif()
  return()
endif()

include(GNUInstallDirs)

install(TARGETS colgroup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
if(COLGROUP_BUILD_WINDOW)
  # The desktop entry opens .anl files; the MIME type names them.
  install(FILES packaging/colgroup.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES packaging/colgroup-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME colgroup.xml)
  install(FILES packaging/colgroup.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME colgroup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "colgroup maintainers <colgroup@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from dpkg-shlibdeps; the pictures' font is not linked,
# so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
include(CPack)
