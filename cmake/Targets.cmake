# Prices must round alike everywhere, so no fused multiply-add. Server numbers may be anything, so sums wrap and the
# standard containers check their indexes.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fwrapv)
add_compile_definitions(_GLIBCXX_ASSERTIONS QT_NO_KEYWORDS)
if(CMAKE_CXX_COMPILER_ID MATCHES Clang)
  # Lets ccache reuse the precompiled header.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Every .cpp file below the folders, so that adding a file edits no list.
function(sources_below result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A library whose every object is linked into its users, so that files which only register something are kept.
function(add_whole_library name)
  add_library(${name} OBJECT ${ARGN})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()
