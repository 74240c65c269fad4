// The bitmap-store stream: loading must refuse or read it within bounds, and
// whatever was read (also the entries before a fault) must write and read
// back to the same stream, also when read in place and decoded on demand.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "fuzz_files.h"
#include "skin/vs_graphics.h"

namespace {
constexpr std::size_t kMaxInput = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sonari::fuzz::Check;
    if (size > kMaxInput)
        return 0;
    sonari::TVsGraphics store;
    try {
        store.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        // Entries read before the fault stay; they are checked below.
    }
    const QByteArray first = store.WriteToBytes();
    sonari::TVsGraphics again;
    again.LoadFromBytes(first);
    Check(again.Count() == store.Count(), "entry count after a round trip");
    for (int i = 0; i < store.Count(); ++i) {
        Check(again.Item(i).Name() == store.Item(i).Name(), "name after a round trip");
        Check(again.Item(i).Empty() == store.Item(i).Empty(), "emptiness after a round trip");
        Check(again.Item(i).Bitmap() == store.Item(i).Bitmap(), "picture after a round trip");
    }
    Check(again.WriteToBytes() == first, "stream differs after a round trip");

    sonari::TVsGraphics inPlace;
    inPlace.LoadFromStore(first);
    Check(inPlace.Count() == store.Count(), "entry count read in place");
    Check(inPlace.WriteToBytes() == first, "stream differs read in place");
    for (int i = 0; i < store.Count(); ++i) {
        Check(inPlace.Item(i).Name() == store.Item(i).Name(), "name read in place");
        Check(inPlace.Item(i).Size() == store.Item(i).Bitmap().size(), "size read in place");
        Check(inPlace.Item(i).Bitmap() == store.Item(i).Bitmap(), "picture read in place");
    }
    return 0;
}
