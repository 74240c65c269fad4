/*
 * Maps each skinned window to the resource path of its bitmap store and returns that store's
 * bytes, turning a missing resource into an exception that names the path.
 */
#include "resources/window_stores.h"

#include <stdexcept>

#include "resources/resource_bytes.h"

namespace sonari {
namespace {

const char* ResourceOf(WindowStore which) {
    switch (which) {
        case WindowStore::MainPlay:
            return ":/sonari/mainplay.store";
        case WindowStore::PlayList:
            return ":/sonari/playlist.store";
        case WindowStore::LrcShow:
            return ":/sonari/lrcshow.store";
        case WindowStore::minilrc:
            return ":/sonari/minilrc.store";
        case WindowStore::miniplay:
            return ":/sonari/miniplay.store";
    }
    // The switch covers all five enumerators, so this line is reached only for a value outside the
    // enum, such as one cast from an integer.
    throw std::invalid_argument("unknown window store");
}

}  // namespace

QByteArray StoreBytes(WindowStore which) {
    const char* path = ResourceOf(which);
    std::optional<QByteArray> bytes = ResourceBytes(QString::fromLatin1(path));
    if (!bytes) {
        throw std::runtime_error(std::string("The artwork ") + path + " is missing.");
    }
    // The array is moved out of the optional rather than copied.
    return *std::move(bytes);
}

}  // namespace sonari
