# The decoder's FFmpeg: built from Debian's FFmpeg source with only what the
# four formats need (MP3/MP2/MP1, WMA, WAV with its usual codecs), as static
# libraries linked into the decoder module. Debian's shared FFmpeg links
# video encoders, TLS, network protocols, SVG and GPU libraries: some ninety
# libraries and 18 MB of memory while playing, for code a music player never
# runs.
#
# Gives the target sonari_ffmpeg_audio (headers and static libraries).
# SONARI_DOWNLOAD_DIR holds the fetched source, shared by every build.
include(ExternalProject)
find_package(Threads REQUIRED)

set(SONARI_DOWNLOAD_DIR ${CMAKE_SOURCE_DIR}/build/downloads CACHE PATH
    "Where fetched third-party sources are kept")
find_program(SONARI_NASM nasm REQUIRED)

set(_ff_prefix ${CMAKE_BINARY_DIR}/third_party/ffmpeg)
set(_ff_cc cc)
if(CCACHE_PROGRAM)
  set(_ff_cc "${CCACHE_PROGRAM} cc")
endif()
set(_ff_libs avformat avcodec swresample avutil)
set(_ff_archives)
foreach(_lib ${_ff_libs})
  list(APPEND _ff_archives ${_ff_prefix}/lib/lib${_lib}.a)
endforeach()

cmake_host_system_information(RESULT _ff_jobs QUERY NUMBER_OF_LOGICAL_CORES)
ExternalProject_Add(ffmpeg_audio
  PREFIX ${CMAKE_BINARY_DIR}/third_party/ffmpeg-build
  DOWNLOAD_COMMAND ${CMAKE_SOURCE_DIR}/scripts/ffmpeg_source.sh ${SONARI_DOWNLOAD_DIR} <SOURCE_DIR>
  CONFIGURE_COMMAND <SOURCE_DIR>/configure
    --prefix=${_ff_prefix} --cc=${_ff_cc}
    --enable-static --disable-shared --enable-pic
    --disable-autodetect --disable-everything --disable-programs --disable-doc
    --disable-network --disable-avdevice --disable-avfilter --disable-swscale
    --disable-postproc --enable-swresample
    --enable-protocol=file
    --enable-demuxer=mp3,asf,wav
    --enable-parser=mpegaudio
    --enable-decoder=mp1,mp1float,mp2,mp2float,mp3,mp3float
    --enable-decoder=wmav1,wmav2,wmapro,wmalossless,wmavoice
    --enable-decoder=pcm_s8,pcm_u8,pcm_s16le,pcm_s16be,pcm_s24le,pcm_s32le
    --enable-decoder=pcm_f32le,pcm_f64le,pcm_alaw,pcm_mulaw,adpcm_ms,adpcm_ima_wav
  BUILD_COMMAND make -j${_ff_jobs}
  INSTALL_COMMAND make install
  BUILD_BYPRODUCTS ${_ff_archives}
  LOG_DOWNLOAD ON LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)

# The include folder must exist before the build made it.
file(MAKE_DIRECTORY ${_ff_prefix}/include)
add_library(sonari_ffmpeg_audio INTERFACE)
target_include_directories(sonari_ffmpeg_audio SYSTEM INTERFACE ${_ff_prefix}/include)
target_link_libraries(sonari_ffmpeg_audio INTERFACE ${_ff_archives} Threads::Threads m atomic)
add_dependencies(sonari_ffmpeg_audio ffmpeg_audio)
