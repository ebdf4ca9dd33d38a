# The game finds its assets by its own path, so the prefix may be anywhere and may be moved.
install(TARGETS brackenholt brackenholt-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/ ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/brackenholt/assets
  PATTERN ".*" EXCLUDE
  PATTERN "desktop" EXCLUDE)
# The art lays the icon's sizes out as the theme's folders, hicolor/48x48/apps and the rest.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/desktop/hicolor DESTINATION share/icons)
install(FILES platform/brackenholt.desktop DESTINATION share/applications)
