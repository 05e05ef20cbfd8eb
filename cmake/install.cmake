# Where `cmake --install` (and so the Debian package) puts Reveillo:
#   bin/reveillo
#   lib/reveillo/reveillo-wake                      the wake helper (given cap_wake_alarm)
#   share/reveillo/README{,.de,.fr}.RTF             the release notes, English, German, French
#   share/applications/<app id>.desktop             the menu entry
#   share/icons/hicolor/{scalable,NxN}/apps/<app id>.{svg,png}
#   share/metainfo/<app id>.metainfo.xml            AppStream data for software centres
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/icons.cmake)

configure_file(${PROJECT_SOURCE_DIR}/data/${RV_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/data/${RV_APP_ID}.metainfo.xml @ONLY)

install(TARGETS reveillo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS reveillo-wake RUNTIME DESTINATION ${RV_WAKE_HELPER_DIR})
# Installed by root, the wake helper gets the capability to arm wake timers
# right away; otherwise, or should setcap fail, the installation goes on and
# the setup window tells the user the command to run.
install(CODE "
  set(helper \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RV_WAKE_HELPER_DIR}/reveillo-wake\")
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_program(RV_SETCAP setcap PATHS /usr/sbin /sbin)
  if(NOT uid STREQUAL \"0\")
    message(STATUS \"To let Reveillo wake the computer, run: sudo setcap cap_wake_alarm+ep \${helper}\")
  elseif(NOT RV_SETCAP)
    message(WARNING \"setcap not found (Debian: libcap2-bin); \${helper} cannot wake the computer\")
  else()
    execute_process(COMMAND \${RV_SETCAP} cap_wake_alarm+ep \${helper} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(WARNING \"setcap cap_wake_alarm+ep \${helper} failed; it cannot wake the computer\")
    endif()
  endif()
")
install(FILES ${PROJECT_SOURCE_DIR}/README.RTF ${PROJECT_SOURCE_DIR}/README.de.RTF
              ${PROJECT_SOURCE_DIR}/README.fr.RTF DESTINATION ${CMAKE_INSTALL_DATADIR}/reveillo)
install(FILES ${PROJECT_SOURCE_DIR}/data/${RV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/data/${RV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${RV_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS RV_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${RV_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
