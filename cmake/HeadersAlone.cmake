# Builds one file per header under the folders ROOTS (and directly in the folders FLAT) that
# includes only that header, so a header that leans on what its includer happened to include first
# fails the build. The files see the include folders that LAYER and the libraries LINK give, but
# not the layer's precompiled headers, which would hide a missing include.
function(check_headers_alone LAYER)
  cmake_parse_arguments(ARG "" "" "ROOTS;FLAT;LINK" ${ARGN})
  set(target ${LAYER}-headers-alone)
  set(headers)
  foreach(root IN LISTS ARG_ROOTS)
    file(GLOB_RECURSE found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${root}/*.h)
    list(APPEND headers ${found})
  endforeach()
  foreach(root IN LISTS ARG_FLAT)
    file(GLOB found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${root}/*.h)
    list(APPEND headers ${found})
  endforeach()
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} unit)
    set(file ${PROJECT_BINARY_DIR}/headers-alone/${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "#include \"${header}\"\n")
    list(APPEND units ${file})
  endforeach()
  # Part of the normal build: nothing links these objects, but the build compiles them.
  add_library(${target} OBJECT ${units})
  target_link_libraries(${target} PRIVATE ${LAYER} ${ARG_LINK})
endfunction()
