# The program's icon: every image of it is made at build time from the one
# committed drawing, packaging/icon/tunelode.svg.
#   icon/window/16.png, 32.png  the window icon: crisp edges, so that they keep
#                               to the drawing's sixteen-colour palette
#   icon/tunelode.ico           the same two images for the Windows resource
#   icon/hicolor/NxN/apps/...   smooth images for the desktop's icon theme
# The target tunelode_icon makes them.
find_program(TUNELODE_RSVG_CONVERT rsvg-convert REQUIRED)

set(TUNELODE_ICON_SOURCE ${PROJECT_SOURCE_DIR}/packaging/icon/tunelode.svg)
set(TUNELODE_ICON_DIR ${PROJECT_BINARY_DIR}/icon)
set(TUNELODE_ICON_NAME org.tunelode.Tunelode) # the desktop entry's id
set(TUNELODE_ICON_THEME_SIZES 16 32 48 64 128 256)

set(TUNELODE_WINDOW_ICON_IMAGES)
foreach(size 32 16)
  set(image ${TUNELODE_ICON_DIR}/window/${size}.png)
  add_custom_command(OUTPUT ${image}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TUNELODE_ICON_DIR}/window
    COMMAND ${TUNELODE_RSVG_CONVERT} --stylesheet ${PROJECT_SOURCE_DIR}/packaging/icon/crisp-edges.css
            -w ${size} -h ${size} -o ${image} ${TUNELODE_ICON_SOURCE}
    DEPENDS ${TUNELODE_ICON_SOURCE} ${PROJECT_SOURCE_DIR}/packaging/icon/crisp-edges.css
    VERBATIM)
  list(APPEND TUNELODE_WINDOW_ICON_IMAGES ${image})
endforeach()

if(WIN32)
  find_program(TUNELODE_ICOTOOL icotool REQUIRED)
  set(TUNELODE_ICO ${TUNELODE_ICON_DIR}/tunelode.ico)
  add_custom_command(OUTPUT ${TUNELODE_ICO}
    COMMAND ${TUNELODE_ICOTOOL} --create -o ${TUNELODE_ICO} ${TUNELODE_WINDOW_ICON_IMAGES}
    DEPENDS ${TUNELODE_WINDOW_ICON_IMAGES}
    VERBATIM)
  add_custom_target(tunelode_icon DEPENDS ${TUNELODE_ICO})
else()
  set(TUNELODE_THEME_ICON_IMAGES)
  foreach(size ${TUNELODE_ICON_THEME_SIZES})
    set(folder ${TUNELODE_ICON_DIR}/hicolor/${size}x${size}/apps)
    add_custom_command(OUTPUT ${folder}/${TUNELODE_ICON_NAME}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${TUNELODE_RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/${TUNELODE_ICON_NAME}.png
              ${TUNELODE_ICON_SOURCE}
      DEPENDS ${TUNELODE_ICON_SOURCE}
      VERBATIM)
    list(APPEND TUNELODE_THEME_ICON_IMAGES ${folder}/${TUNELODE_ICON_NAME}.png)
  endforeach()
  add_custom_target(tunelode_icon ALL DEPENDS ${TUNELODE_WINDOW_ICON_IMAGES} ${TUNELODE_THEME_ICON_IMAGES})
endif()
