#pragma once
// The device's audio file: an AudioDecoder from the decoder module, which is
// loaded the first time a file is opened. Until then nothing of FFmpeg is
// in the process.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/audio_decoder.h"

namespace sonari {

class AudioSource {
  public:
    static constexpr int kRate = AudioDecoder::kRate;
    static constexpr int kChannels = AudioDecoder::kChannels;

    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // As AudioDecoder::Open; a decoder module that cannot be loaded is an
    // error text too, and the next open tries again.
    std::string Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_decoder && m_decoder->IsOpen(); }
    std::int64_t LengthMs() const { return m_decoder ? m_decoder->LengthMs() : 0; }
    std::string SeekToFrame(std::int64_t frame);
    bool Decode(std::vector<std::int16_t>& out);

  private:
    std::unique_ptr<AudioDecoder> m_decoder;
};

}  // namespace sonari
