/*
 * Gives the kernel's name from uname, empty when uname fails, and trims the heap with malloc_trim.
 */
#include "platform/system_info.h"

#include <malloc.h>
#include <sys/utsname.h>

namespace sonari {

std::string SystemName() {
    utsname u{};
    if (uname(&u) != 0)
        return {};
    return u.sysname;
}

void TrimWorkingSet() {
    malloc_trim(0);
}

}  // namespace sonari
