# The game finds its assets by its own path, so the prefix may be anywhere. They lie apart from the
# saves, which are the player's: those are kept in $XDG_DATA_HOME/brackenholt, by default
# ~/.local/share/brackenholt, the share/brackenholt of the prefix ~/.local.

# A list of folders is written deepest first, a folder before the one it lies in, to a file beside
# it that then takes its place: a list is there whole, the old or the new, whatever stops the install.
install(CODE [[
  function(brackenholt_write_folders path folders)
    list(REMOVE_DUPLICATES folders)
    list(SORT folders ORDER DESCENDING)
    list(JOIN folders "\n" lines)
    file(WRITE "${path}.new" "${lines}\n")
    file(RENAME "${path}.new" "${path}")
  endfunction()
]])

# The folders that the install makes are written down, so that a removal takes them once they are
# empty, and never one of the player's. First, which of the folders it puts files in, and of those
# above them, are not there yet.
install(CODE "set(brackenholt_icons [[${PROJECT_BINARY_DIR}/assets/desktop/hicolor]])")
install(CODE [[
  set(brackenholt_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(places bin share/applications share/games/brackenholt share/icons/hicolor)
  file(GLOB_RECURSE sizes LIST_DIRECTORIES true RELATIVE "${brackenholt_icons}" "${brackenholt_icons}/*")
  foreach(size IN LISTS sizes)
    if(IS_DIRECTORY "${brackenholt_icons}/${size}")
      list(APPEND places "share/icons/hicolor/${size}")
    endif()
  endforeach()
  set(brackenholt_unmade "")
  foreach(place IN LISTS places)
    set(folder "${brackenholt_root}/${place}")
    while(NOT EXISTS "${folder}" AND NOT IS_SYMLINK "${folder}")
      list(APPEND brackenholt_unmade "${folder}")
      get_filename_component(above "${folder}" DIRECTORY)
      if(above STREQUAL folder)
        break()
      endif()
      set(folder "${above}")
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES brackenholt_unmade)
  # The folders an earlier install wrote down. Read as UTF-8: as bytes, file(STRINGS) cut a prefix
  # with letters past ASCII into pieces, so the earlier folders were lost and a folder of the
  # player's above the prefix was written down.
  set(assets "${brackenholt_root}/share/games/brackenholt")
  set(record "${assets}/install-folders.txt")
  set(brackenholt_recorded "")
  if(EXISTS "${record}" AND NOT IS_DIRECTORY "${record}")
    file(STRINGS "${record}" brackenholt_recorded ENCODING UTF-8)
  endif()
  # The record, merged with the folders this install is about to make, is written whole before
  # anything is cleared, and the clearing spares it. Mends an install that failed part way losing
  # the folders that earlier installs made: their record went with the folder's other files, and
  # the next install, finding those folders there, took them for the player's.
  file(MAKE_DIRECTORY "${assets}")
  if(IS_DIRECTORY "${record}" AND NOT IS_SYMLINK "${record}")
    file(REMOVE_RECURSE "${record}")
  endif()
  set(brackenholt_folders ${brackenholt_recorded})
  list(FILTER brackenholt_folders INCLUDE REGEX "^/")
  list(APPEND brackenholt_folders ${brackenholt_unmade} "${assets}")
  brackenholt_write_folders("${record}" "${brackenholt_folders}")
  # The game's own folder holds nothing but what an install put there: an earlier install's
  # pictures and sounds that this one no longer has go, where they were left in it for good.
  if(NOT IS_SYMLINK "${assets}")
    file(GLOB held LIST_DIRECTORIES true "${assets}/*")
    list(FILTER held EXCLUDE REGEX "/install-folders\\.txt$")
    if(held)
      file(REMOVE_RECURSE ${held})
    endif()
  endif()
]])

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

# Last, the folders this install made, those an earlier one wrote down that are still there, and
# the game's own folder of assets with all those inside it, deepest first: the README's removal
# takes each of them that is left empty. The list lies in that folder, and beside the install's
# list of files in the build folder, for the removal to read.
install(CODE "set(brackenholt_build [[${PROJECT_BINARY_DIR}]])")
install(CODE [[
  set(assets "${brackenholt_root}/share/games/brackenholt")
  set(record "${assets}/install-folders.txt")
  file(GLOB_RECURSE inside LIST_DIRECTORIES true "${assets}/*")
  set(made ${brackenholt_recorded} ${brackenholt_unmade} "${assets}" ${inside})
  list(FILTER made INCLUDE REGEX "^/")
  set(folders "")
  foreach(folder IN LISTS made)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      list(APPEND folders "${folder}")
    endif()
  endforeach()
  brackenholt_write_folders("${record}" "${folders}")
  brackenholt_write_folders("${brackenholt_build}/install_folders.txt" "${folders}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${record}")
]])
