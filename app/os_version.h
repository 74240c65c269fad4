#pragma once
// The version label's classification of Windows version data. On Linux the
// label shows the system's own name; these stay for the version table.

#include <optional>
#include <string>

namespace sonari {

struct OsVersionInfo {
    int platformId = 0;  // 1: Windows 9x family, 2: NT family
    int major = 0;
    int minor = 0;
    std::string servicePack;  // the service-pack text
};

// -1 when the data is missing (the query failed) or unknown.
int OsVersionIndex(const std::optional<OsVersionInfo>& info);
std::string OsVersionName(int index);

}  // namespace sonari
