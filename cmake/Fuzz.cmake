# Fuzz targets for the parsers of files we read.
#
# sonari_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
#   The sources define LLVMFuzzerTestOneInput (and may define
#   LLVMFuzzerInitialize). With SONARI_FUZZ (the fuzz preset, clang) they
#   build <name>_fuzz as a libFuzzer binary; in every other build the same
#   sources get a small main that replays files, and CTest runs
#   <name>_fuzz_replay over fuzz/corpus/<name>/ and fuzz/crashers/<name>/, so
#   every seed and every crasher once found keeps being checked.
option(SONARI_FUZZ "Build the fuzz targets as libFuzzer binaries (clang)" OFF)

if(SONARI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SONARI_FUZZ needs clang (use the fuzz preset)")
  endif()
  # Everything gets coverage and sanitizers, so the libraries the targets
  # link are searched as well; only the fuzz binaries link libFuzzer's main.
  # A sanitizer finding must end the run, or libFuzzer would not save it.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(sonari_fuzzers)
endif()

set(SONARI_FUZZ_REPLAY_MAIN ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)

function(sonari_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  set(_target ${name}_fuzz)
  add_executable(${_target} ${F_SOURCES})
  set_target_properties(${_target} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${_target} PRIVATE ${F_LIBS} sonari_warnings)
  if(SONARI_FUZZ)
    target_link_options(${_target} PRIVATE -fsanitize=fuzzer)
    add_dependencies(sonari_fuzzers ${_target})
  else()
    target_sources(${_target} PRIVATE ${SONARI_FUZZ_REPLAY_MAIN})
    if(SONARI_BUILD_TESTS)
      add_test(NAME ${name}_fuzz_replay
        COMMAND ${_target}
          ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name}
          ${CMAKE_SOURCE_DIR}/fuzz/crashers/${name})
      set_tests_properties(${name}_fuzz_replay PROPERTIES TIMEOUT 300 LABELS fuzz)
    endif()
  endif()
endfunction()
