# Install rules and packages. On Linux, cmake --install lays out a desktop
# application and cpack -G DEB makes a Debian package of it; for Windows,
# cpack makes a zip of the static tunelode.exe and an NSIS installer.
target_compile_definitions(tunelode PRIVATE TUNELODE_VERSION="${PROJECT_VERSION}")

set(tunelode_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(CPACK_PACKAGE_NAME tunelode)
set(CPACK_PACKAGE_VENDOR "The Tunelode developers")
set(CPACK_PACKAGE_CONTACT "The Tunelode developers <developers@tunelode.org>")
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

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION sound)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Playback: MP3 and WAV (base, good), WMA (ugly, libav), MIDI (bad, with a General MIDI soundfont).
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, \
gstreamer1.0-plugins-ugly, gstreamer1.0-plugins-bad, gstreamer1.0-libav, timgm6mb-soundfont | sf2-soundfont-gm")
endif()

include(CPack)
