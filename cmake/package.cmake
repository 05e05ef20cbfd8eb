# The Debian package, built by scripts/package (cpack -G DEB in a Release
# build folder): reveillo_<version>_<arch>.deb with everything install.cmake
# installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reveillo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Reveillo developers")
set(CPACK_PACKAGE_CONTACT "The Reveillo developers <reveillo@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Reveillo developers <reveillo@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/reveillo/reveillo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alarm clock that wakes you with MP3 music")
# Lines of at most 80 characters, as Debian's control files want them.
set(CPACK_PACKAGE_DESCRIPTION "Reveillo is a desktop alarm clock for X11 (and XWayland). For each
day of the week you set an hour, a minute and an MP3 file or M3U playlist;
at that minute Reveillo starts an MP3 player such as mpv on it. As many
named alarms as you like ring besides, on chosen days or once on a date.

A ringing alarm offers Stop and Snooze in its window and in a desktop
notification, sounds a tone of its own when the player cannot play, and can
wake the computer from suspend. Reveillo also offers a playlist editor with
a file browser, M3U playlist files, Play, Shuffle Play and Play Now, a
playing-time estimate for MP3 files, an ID3v1 tag editor and a left/right
volume control. It speaks English, German and French.")
# The libraries come from dpkg-shlibdeps; Qt's X11 platform plugin is no
# library the program links, but without it no window can open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# setcap (libcap2-bin) gives the wake helper its capability in postinst.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcap2-bin")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/postinst.in ${CMAKE_BINARY_DIR}/debian/postinst
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mpv")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "mpg123 | ffmpeg | vlc-bin")

include(CPack)
