# Modules loaded at run time (platform/module_loader.h): the audio decoder,
# SDL2 and libcurl, each with the libraries behind it, loaded when first
# needed. They sit in one folder of the build, which every program built
# here has in its run path; installed, they sit in lib/sonari beside bin/.
include(GNUInstallDirs)
set(SONARI_MODULE_DIR ${CMAKE_BINARY_DIR}/lib)
set(SONARI_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/sonari)
set(CMAKE_BUILD_RPATH ${SONARI_MODULE_DIR})
# The installed program finds them relative to itself.
file(RELATIVE_PATH SONARI_MODULES_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${SONARI_INSTALL_MODULE_DIR})

# sonari_add_module(<target> SOURCES <files...> LIBS <targets...>)
#   lib<target>.so in the module folder, installed to lib/sonari. Only what
#   its sources mark visible (the entry point) is exported.
function(sonari_add_module target)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  sonari_layer(${target} CORE)
  set_target_properties(${target} PROPERTIES
    AUTOMOC OFF LIBRARY_OUTPUT_DIRECTORY ${SONARI_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE ${M_LIBS} sonari_warnings)
  install(TARGETS ${target} LIBRARY DESTINATION ${SONARI_INSTALL_MODULE_DIR})
endfunction()
