#pragma once

#include <string>

namespace sonari {

// The operating system's name for the version label ("Linux").
std::string SystemName();

// Gives unused heap back to the system to keep the resident set small.
void TrimWorkingSet();

}  // namespace sonari
