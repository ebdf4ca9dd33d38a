# The game finds its assets by its own path, so the prefix may be anywhere. They lie apart from the
# saves, which are the player's: those are kept in $XDG_DATA_HOME/brackenholt, by default
# ~/.local/share/brackenholt, the share/brackenholt of the prefix ~/.local.
install(TARGETS brackenholt brackenholt-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/ ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/games/brackenholt
  PATTERN ".*" EXCLUDE
  PATTERN "desktop" EXCLUDE)
# The art lays the icon's sizes out as the theme's folders, hicolor/48x48/apps and the rest.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/desktop/hicolor DESTINATION share/icons)

# The menu's entry names the program by its installed path, so that the menu starts it before the
# prefix's bin is on the PATH (for ~/.local, on Debian, that waits for the next login).
install(CODE "
  include([[${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake]])
  write_desktop_entry([[${PROJECT_SOURCE_DIR}/platform/brackenholt.desktop.in]]
                      [[${PROJECT_BINARY_DIR}/install/brackenholt.desktop]])
")

# Earlier installs put the assets in share/brackenholt/assets: under ~/.local, inside the saves'
# folder. They are the old program's only, which this install replaces; the saves beside them stay.
install(CODE [[
  set(earlier "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/brackenholt/assets")
  if(IS_DIRECTORY "${earlier}" AND NOT IS_SYMLINK "${earlier}")
    message(STATUS "Removing an earlier install's assets: ${earlier}")
    file(REMOVE_RECURSE "${earlier}")
  endif()
  # Before the icon theme's sizes, the one icon lay in share/pixmaps; nothing installs it now.
  set(icon "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/pixmaps/brackenholt.png")
  if(EXISTS "${icon}" AND NOT IS_DIRECTORY "${icon}")
    message(STATUS "Removing an earlier install's icon: ${icon}")
    file(REMOVE "${icon}")
  endif()
]])
