#pragma once
// The bytes of a file carried inside the program (a Qt resource).

#include <QByteArray>
#include <QString>
#include <optional>

namespace sonari {

// The file's bytes, or nothing when the program carries no such file. An
// uncompressed file is read in place (QByteArray::fromRawData over the
// program's own data, valid for as long as the program runs): no copy on
// the heap.
std::optional<QByteArray> ResourceBytes(const QString& path);

}  // namespace sonari
