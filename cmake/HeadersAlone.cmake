# Builds one file per header under ROOT that includes only that header, so a header that leans on
# what its includer happened to include first fails the build. The files see the include folders
# that LAYER and the libraries after it give, but not the layer's precompiled headers, which would
# hide a missing include.
function(check_headers_alone LAYER ROOT)
  file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${ROOT}/*.h)
  set(target ${LAYER}-headers-alone)
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} unit)
    set(file ${PROJECT_BINARY_DIR}/headers-alone/${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "#include \"${header}\"\n")
    list(APPEND units ${file})
  endforeach()
  # Part of the normal build: nothing links these objects, but the build compiles them.
  add_library(${target} OBJECT ${units})
  target_link_libraries(${target} PRIVATE ${LAYER} ${ARGN})
endfunction()
