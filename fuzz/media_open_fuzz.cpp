// The playback device's open and probe path on arbitrary bytes (WAV above
// all: its header sets the rate, channels and block sizes that size every
// buffer after it). The bytes go to an in-memory file; open, then decode a
// bounded amount, as playing the first seconds would.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/media/audio_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024)
        return 0;
    const int fd = memfd_create("media_open_fuzz", 0);
    if (fd < 0)
        return 0;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    if (written == size) {
        sonari::AudioSource source;
        if (source.Open("/proc/self/fd/" + std::to_string(fd)).empty()) {
            // A few seconds of output at most; no chunk may be larger than
            // the bound on one decoded frame.
            std::vector<std::int16_t> chunk;
            std::size_t frames = 0;
            while (frames < 4 * 44100 && source.Decode(chunk)) {
                if (chunk.size() / 2 > (std::size_t{1} << 20))
                    std::abort();
                frames += chunk.size() / 2;
            }
        }
    }
    close(fd);
    return 0;
}
