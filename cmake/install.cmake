# Where `cmake --install` (and so the Debian package) puts Reveillo:
#   bin/reveillo
#   share/reveillo/README.RTF                      the release notes
#   share/applications/<app id>.desktop             the menu entry
#   share/icons/hicolor/{scalable,NxN}/apps/<app id>.{svg,png}
#   share/metainfo/<app id>.metainfo.xml            AppStream data for software centres
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)

configure_file(${PROJECT_SOURCE_DIR}/data/${RV_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${RV_APP_ID}.metainfo.xml @ONLY)

install(TARGETS reveillo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.RTF DESTINATION ${CMAKE_INSTALL_DATADIR}/reveillo)
install(FILES ${PROJECT_SOURCE_DIR}/data/${RV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${RV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${RV_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS RV_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${RV_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
