# Run by the install, where CMAKE_INSTALL_PREFIX is the prefix given to `cmake --install`.

# The Exec key's form of a path. The value is a command line: a path that holds a character which
# the desktop entry's rules reserve goes in double quotes, inside which " ` $ and \ take a
# backslash, and % is doubled in any case. The key's value is then a string, whose backslashes are
# doubled once more.
function(exec_of path out)
  if(path MATCHES "[\n\r]")
    message(FATAL_ERROR "A menu entry cannot start a program whose path has a line break: ${path}")
  endif()
  string(REPLACE "%" "%%" command "${path}")
  if(command MATCHES "[ \t\"'\\\\<>~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" command "${command}")
    set(command "\"${command}\"")
  endif()
  string(REPLACE "\\" "\\\\" command "${command}")
  set(${out} "${command}" PARENT_SCOPE)
endfunction()

# Fills the entry's template in `staged` and installs it as share/applications/brackenholt.desktop.
function(write_desktop_entry template staged)
  exec_of("${CMAKE_INSTALL_PREFIX}/bin/brackenholt" exec)
  file(READ "${template}" entry)
  string(CONFIGURE "${entry}" entry @ONLY)
  file(WRITE "${staged}" "${entry}")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${staged}")
  # file(INSTALL) lists what it put down in this variable, which install_manifest.txt is written
  # from; set in the function alone, the entry was left out of the list and so out of a removal.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
