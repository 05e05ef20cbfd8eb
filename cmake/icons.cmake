# The application icon: the scalable SVG and PNG sizes made from it with
# rsvg-convert (Debian: librsvg2-bin) into <build>/icons/<size>x<size>/.
set(RV_APP_ID io.github.reveillo.Reveillo)
set(RV_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/${RV_APP_ID}.svg)
set(RV_ICON_SIZES 16 22 24 32 48 64 128 256)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert makes the icon's PNG sizes; install it with scripts/setup "
                      "(Debian package librsvg2-bin)")
endif()

set(RV_ICON_PNGS)
foreach(size IN LISTS RV_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${RV_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${RV_ICON_SVG}
    DEPENDS ${RV_ICON_SVG}
    VERBATIM)
  list(APPEND RV_ICON_PNGS ${png})
endforeach()
add_custom_target(reveillo_icons ALL DEPENDS ${RV_ICON_PNGS})
