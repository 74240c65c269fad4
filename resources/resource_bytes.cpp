/*
 * Returns the bytes of a compiled-in Qt resource, or nothing when the path names no resource.
 */
#include "resources/resource_bytes.h"

#include <QResource>

namespace sonari {

std::optional<QByteArray> ResourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return std::nullopt;
    // Only uncompressed data can be wrapped in place; compressed data is expanded into a new
    // array.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       qsizetype(resource.size()));
    return resource.uncompressedData();
}

}  // namespace sonari
