set(COMMON_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <span>
  <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# A static library of every source file under DIRS, except a main.cpp.
function(add_layer name)
  cmake_parse_arguments(ARG "" "" DIRS ${ARGN})
  list(TRANSFORM ARG_DIRS APPEND /*.cpp)
  if(ARG_DIRS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIRS})
  endif()
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# A program made of the files that match SOURCES.
function(add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()

# Adds each folder under `root` to the target as one translation unit. Screens are small and all
# read the same headers, so this is several times faster than one unit each; the price is that
# file-local names must differ within a folder. CMake's own unity files hold full paths, which
# would keep checkouts from sharing ccache results.
function(compile_by_folder target root)
  file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${root}/*.cpp)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} unit)
    list(APPEND units ${unit})
    string(APPEND text_${unit} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    file(CONFIGURE OUTPUT units/${unit}.cpp CONTENT "${text_${unit}}")
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
  endforeach()
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
