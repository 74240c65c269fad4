/*
 * Loads the decoder module on the first Open and forwards each call to the AudioDecoder it makes;
 * until one exists, calls answer with an error text, false, zero or nothing.
 */
#include "platform/media/audio_source.h"

#include "platform/module_loader.h"

namespace sonari {
namespace {

constexpr const char* kModuleName = "libsonari_ffmpeg.so";

std::unique_ptr<AudioDecoder> NewAudioDecoder(std::string& error) {
    std::string reason;
    void* entry = LoadModuleEntry(kModuleName, kDecoderEntryName, reason);
    if (!entry) {
        error = "The audio decoder cannot be loaded (" + reason + ").";
        return nullptr;
    }
    // The module entry is called as a factory, and the unique_ptr takes ownership of the decoder
    // it returns.
    return std::unique_ptr<AudioDecoder>(reinterpret_cast<NewAudioDecoderFunction>(entry)());
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

std::string AudioSource::Open(const std::string& path) {
    if (!m_decoder) {
        std::string error;
        m_decoder = NewAudioDecoder(error);
        // A failed load leaves m_decoder null, so the next Open tries the module again.
        if (!m_decoder)
            return error;
    }
    return m_decoder->Open(path);
}

void AudioSource::Close() {
    if (m_decoder)
        m_decoder->Close();
}

std::string AudioSource::SeekToFrame(std::int64_t frame) {
    if (!m_decoder)
        return "No file is open.";
    return m_decoder->SeekToFrame(frame);
}

bool AudioSource::Decode(std::vector<std::int16_t>& out) {
    // Cleared first, so with no decoder the caller gets an empty buffer along with false.
    out.clear();
    return m_decoder && m_decoder->Decode(out);
}

}  // namespace sonari
