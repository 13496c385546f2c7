# Install rules and packages. On Linux, cmake --install lays out a desktop
# application and cpack -G DEB makes a Debian package of it; for Windows,
# cpack makes a zip of the static tunelode.exe and an NSIS installer.
target_compile_definitions(tunelode PRIVATE TUNELODE_VERSION="${PROJECT_VERSION}" TUNELODE_DESKTOP_ID="${TUNELODE_ICON_NAME}")

set(tunelode_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(CPACK_PACKAGE_NAME tunelode)
set(CPACK_PACKAGE_VENDOR "The Tunelode developers")
# The same address as the About box and the README.
set(CPACK_PACKAGE_CONTACT "The Tunelode developers <tunelode@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tunelode.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the media files on one drive and tidy them up")
# Lines kept short for the Debian description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tunelode walks every folder of one drive and lists each file whose name"
  "matches a pattern, such as *.mp3, *.wav, *.mid or *.wma, with its folder and"
  "its size. From the list you can sort by any column, play a file in a small"
  "player window, delete a file after a confirmation, or scan again.")
set(CPACK_RESOURCE_FILE_LICENSE ${tunelode_packaging}/copyright.txt)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(TARGETS tunelode RUNTIME DESTINATION .)
  install(FILES ${tunelode_packaging}/windows/README.txt DESTINATION .)

  set(CPACK_GENERATOR "ZIP;NSIS")
  # Our own installer script (NSIS.template.in), found before CPack's.
  list(PREPEND CMAKE_MODULE_PATH ${tunelode_packaging}/windows/nsis)
  set(CPACK_PACKAGE_FILE_NAME tunelode-${PROJECT_VERSION}-win32)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Tunelode) # under Program Files
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tunelode)
  set(CPACK_NSIS_PACKAGE_NAME Tunelode)
  set(CPACK_NSIS_DISPLAY_NAME Tunelode)
  set(CPACK_NSIS_INSTALLED_ICON_NAME tunelode.exe) # Add/Remove Programs
  set(CPACK_NSIS_MUI_ICON ${TUNELODE_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${TUNELODE_ICO})
else()
  include(GNUInstallDirs)
    set(tunelode_docs ${PROJECT_BINARY_DIR}/docs)
  # Manual page and changelog compressed, as Debian keeps them.
  add_custom_command(OUTPUT ${tunelode_docs}/tunelode.1.gz ${tunelode_docs}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tunelode_docs}
    COMMAND ${CMAKE_COMMAND} -E copy ${tunelode_packaging}/linux/tunelode.1 ${tunelode_packaging}/linux/changelog ${tunelode_docs}
    COMMAND gzip -9nf ${tunelode_docs}/tunelode.1 ${tunelode_docs}/changelog
    DEPENDS ${tunelode_packaging}/linux/tunelode.1 ${tunelode_packaging}/linux/changelog
    VERBATIM)
  add_custom_target(tunelode_docs ALL DEPENDS ${tunelode_docs}/tunelode.1.gz ${tunelode_docs}/changelog.gz)

  install(TARGETS tunelode RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${tunelode_packaging}/linux/${TUNELODE_ICON_NAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${tunelode_packaging}/linux/${TUNELODE_ICON_NAME}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${TUNELODE_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${TUNELODE_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${TUNELODE_ICON_NAME}.svg)
  install(FILES ${tunelode_docs}/tunelode.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${tunelode_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tunelode)
  install(FILES ${tunelode_packaging}/copyright.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tunelode RENAME copyright)

  # Debian's hardening (dpkg-buildflags with bindnow added: fortify, stack
  # protector, relro, bind now) on the program and the libraries it is made
  # of. Only the hardening flags are taken: the build type keeps its own
  # optimisation and debug flags. Fortify needs optimisation, and the
  # sanitizers bring checks of their own.
  find_program(TUNELODE_DPKG_BUILDFLAGS dpkg-buildflags)
  if(TUNELODE_DPKG_BUILDFLAGS AND NOT TUNELODE_SANITIZE AND NOT TUNELODE_TSAN)
    set(tunelode_hardening_compile "")
    set(tunelode_hardening_link "")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${TUNELODE_DPKG_BUILDFLAGS} --get ${kind} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      foreach(flag IN LISTS flags)
        if(flag MATCHES "^-D_FORTIFY_SOURCE")
          list(APPEND tunelode_hardening_compile "$<$<NOT:$<CONFIG:Debug>>:${flag}>")
        elseif(flag MATCHES "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security)")
          list(APPEND tunelode_hardening_compile ${flag})
        elseif(flag MATCHES "^-Wl,-z,")
          list(APPEND tunelode_hardening_link ${flag})
        endif()
      endforeach()
    endforeach()
    foreach(target tunelode tunelode_core tunelode_qt tunelode_posix)
      target_compile_options(${target} PRIVATE ${tunelode_hardening_compile})
    endforeach()
    target_link_options(tunelode PRIVATE ${tunelode_hardening_link})
  endif()

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION sound)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Playback: MP3 and WAV (base, good), WMA (ugly, libav), MIDI (bad, with a General MIDI soundfont);
  # a font of Arial's widths, the dialog font where the classic one is missing.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
gstreamer1.0-plugins-ugly, gstreamer1.0-plugins-bad, gstreamer1.0-libav, timgm6mb-soundfont | sf2-soundfont-gm, \
fonts-liberation2 | fonts-croscore | fonts-urw-base35")
endif()

include(CPack)
