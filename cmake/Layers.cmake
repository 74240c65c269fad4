# The layers of the program, enforced by the build. Every target of ours sees
# only the subsystem folders it may use: its include root (in the build tree)
# holds links to exactly those folders, so `#include "app/main_play.h"` in a
# lower layer does not even find the file. Dependencies point one way:
# windows -> logic -> platform interfaces.
#
# sonari_layer(<target> [CORE] USES <top-level folders>...)
#   The target's own top-level folder is always visible. Consumers of the
#   target see the same folders (its headers include them). CORE marks logic
#   that must not use Qt Widgets (tests/layers checks it).
function(sonari_layer target)
  cmake_parse_arguments(L "CORE" "" "USES" ${ARGN})
  file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" _own "${_rel}")
  set(_root ${CMAKE_BINARY_DIR}/include_roots/${target})
  file(REMOVE_RECURSE ${_root})
  file(MAKE_DIRECTORY ${_root})
  foreach(_dir ${_own} ${L_USES})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${_dir} AND NOT EXISTS ${_root}/${_dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${_dir} ${_root}/${_dir} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${_root})
  # The check test (tests/layers) reads what each target may use.
  set_property(TARGET ${target} PROPERTY SONARI_LAYER_USES ${_own} ${L_USES})
  set_property(TARGET ${target} PROPERTY SONARI_LAYER_CORE ${L_CORE})
  set_property(GLOBAL APPEND PROPERTY SONARI_LAYER_TARGETS ${target})
endfunction()
