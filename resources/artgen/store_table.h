#pragma once
// Which pictures each skinned window's bitmap store holds, in store order,
// and the file each store is written to.

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

namespace sonari::art {

struct ArtEntry {
    std::string name;
    QImage picture;
    int bitsPerPixel = 24;
};

struct ArtStore {
    std::string fileName;  // e.g. "mainplay.store"
    std::vector<ArtEntry> entries;
};

// All five stores: main window, playlist, lyrics window, desktop lyrics,
// mini player.
std::vector<ArtStore> AllStores();

// The store in the stream format of the skin engine.
QByteArray StoreStream(const ArtStore& store);

// Icon sizes written as sonari-<size>.png.
inline constexpr int kIconSizes[] = {16, 32, 48, 256};

}  // namespace sonari::art
