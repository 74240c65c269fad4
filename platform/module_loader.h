#pragma once
// Modules of the program (libsonari_*.so) loaded when first needed, so the
// libraries behind a feature (FFmpeg for decoding, libcurl and its TLS stack
// for the lyrics server) are neither loaded at start nor kept in memory by a
// player that never uses it. They are found through the program's run path
// (the build's lib folder), else in lib/sonari beside the installed
// program's bin folder, and stay loaded for the life of the process.

#include <string>

// A module's entry point is declared once, as a macro naming the function;
// the loader looks it up by the name this spells from it.
#define SONARI_ENTRY_NAME_(entry) #entry
#define SONARI_ENTRY_NAME(entry) SONARI_ENTRY_NAME_(entry)

namespace sonari {

// The address of `entry` in module `module` (a file name such as
// "libsonari_ffmpeg.so"), loading the module the first time. Null on
// failure, with `reason` set to the loader's own words. Thread-safe.
void* LoadModuleEntry(const char* module, const char* entry, std::string& reason);

}  // namespace sonari
