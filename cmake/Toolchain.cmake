set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The rules truncate single-precision results, so a fused multiply-add would change prices.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# g++ 12 reports overlaps and overruns inside std::string that cannot happen.
add_compile_options(-Wno-restrict -Wno-stringop-overread)
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds>)
# A failed test names its file from the checkout's root, not by the path of whichever checkout first
# filled the shared compiler cache.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts share results, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
