/*
 * Calls the SDL module's entry for its call table; null, with why set, when loading fails.
 */
#include "platform/media/sdl_audio.h"

#include "platform/module_loader.h"

namespace sonari {

const SdlAudio* LoadSdlAudio(std::string& why) {
    void* entry = LoadModuleEntry("libsonari_sdl.so", kSdlEntryName, why);
    return entry ? reinterpret_cast<SdlAudioEntry>(entry)() : nullptr;
}

}  // namespace sonari
