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

# One layer of the program: a shared library, which must find every function it calls in itself and in the libraries
# that it links, so that a call to a layer above it fails to link. The sanitizers' runtime comes with the programs
# alone, so a build with them leaves that check to the others.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-fsanitize")
  set(layers_unchecked ON)
endif()
# A program is not linked again when only a library that it links has changed.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
function(add_layer_library name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  if(NOT layers_unchecked)
    target_link_options(${name} PRIVATE LINKER:-z,defs)
  endif()
endfunction()
