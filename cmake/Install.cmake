# The game finds its assets by its own path, so the prefix may be anywhere and may be moved.
install(TARGETS brackenholt brackenholt-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/ ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/brackenholt/assets
  PATTERN ".*" EXCLUDE)
install(FILES platform/brackenholt.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/window_icon.png DESTINATION share/pixmaps
  RENAME brackenholt.png)
