# The game looks for its assets beside itself, so it gets a folder of its own and a link in bin/.
set(home lib/harrowby)
install(TARGETS harrowby DESTINATION ${home})
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/generated DESTINATION ${home})
file(CREATE_LINK ../${home}/harrowby ${PROJECT_BINARY_DIR}/harrowby.link SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/harrowby.link DESTINATION bin RENAME harrowby)
install(FILES assets/art/icons/bulb.svg DESTINATION share/icons/hicolor/scalable/apps RENAME harrowby.svg)

# The launcher entry names the program in full, and --prefix is not known until the installation.
install(CODE "
  get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/harrowby\" ABSOLUTE)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/harrowby.desktop.in\" \"${PROJECT_BINARY_DIR}/harrowby.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/harrowby.desktop DESTINATION share/applications)
