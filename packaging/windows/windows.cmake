# The Windows program as a folder to unpack (the zip of make windows): the
# program, Qt's DLLs and the windows platform plugin (there is no
# windeployqt to find them), the MinGW runtime they need, the pictures' font
# and the licences. The same files are copied beside the programs of the
# build, so that the tests run under Wine as the unpacked folder does.

set(windows_bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# The MinGW runtime the compiler links against.
set(mingw_runtime "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path ${path} REALPATH)
  list(APPEND mingw_runtime ${path})
endforeach()

set(font /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf)
get_filename_component(windows_sources ${COLGROUP_WINDOWS_DEPS}/../src ABSOLUTE)
file(GLOB qt_source LIST_DIRECTORIES true ${windows_sources}/qt6-base-*)
file(GLOB dxflib_source LIST_DIRECTORIES true ${windows_sources}/dxflib-*)
file(GLOB xlsxwriter_source LIST_DIRECTORIES true ${windows_sources}/libxlsxwriter-*)
set(licences
    "${CMAKE_SOURCE_DIR}/LICENSE\;colgroup-GPL-3.0.txt"
    "${CMAKE_SOURCE_DIR}/packaging/windows/SOURCE.txt\;colgroup-source-offer.txt"
    "${qt_source}/LICENSES/LGPL-3.0-only.txt\;Qt-LGPL-3.0.txt"
    "${dxflib_source}/gpl-2.0greater.txt\;dxflib-GPL-2.0-or-later.txt"
    "${xlsxwriter_source}/License.txt\;libxlsxwriter-BSD-2-Clause.txt"
    "/usr/share/doc/libz-mingw-w64/copyright\;zlib.txt"
    "/usr/share/doc/mingw-w64-common/copyright\;MinGW-w64-runtime.txt"
    "/usr/share/doc/gcc-mingw-w64-base/copyright\;GCC-runtime-library-exception.txt"
    "/usr/share/doc/fonts-liberation/copyright\;LiberationSans-OFL-1.1.txt")

# Beside the build's programs: the DLLs, the plugin and the font.
add_custom_target(windows_runtime
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_bin}/platforms ${windows_bin}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
          $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::Test> ${mingw_runtime} ${windows_bin}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
          $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> ${windows_bin}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${windows_bin}/fonts
  VERBATIM)
add_dependencies(colgroup windows_runtime)

# The zip: everything at its top but the plugin and the font.
install(TARGETS colgroup RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${mingw_runtime} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
              $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin> DESTINATION platforms)
install(FILES ${font} DESTINATION fonts)
foreach(entry ${licences})
  list(GET entry 0 from)
  list(GET entry 1 to)
  install(FILES ${from} DESTINATION licences RENAME ${to})
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME colgroup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME colgroup-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
