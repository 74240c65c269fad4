/*
 * Sorts Windows version data into an index from 0 to 7, first by platform family and then by the
 * major and minor numbers. OsVersionName turns an index into its label. Missing data, a 9x family
 * version not matched here, or any other platform ID gives -1.
 */
#include "app/os_version.h"

namespace sonari {

int OsVersionIndex(const std::optional<OsVersionInfo>& info) {
    if (!info)
        return -1;
    if (info->platformId == 1) {
        if (info->major == 4 && info->minor == 0)
            return 0;
        if (info->major == 4 && info->minor == 10) {
            // Version 4.10 is split on the second character of the service-pack text. 'A' gives 2.
            // Any other character, or text shorter than two characters, gives 1.
            return info->servicePack.size() > 1 && info->servicePack[1] == 'A' ? 2 : 1;
        }
        if (info->major == 4 && info->minor == 90)
            return 3;
        return -1;
    }
    if (info->platformId == 2) {
        // In the NT family, every major of 4 or lower gives 4. Any version not matched by the two
        // checks below gives 7, so both 5.2 and 6.1 read as 7.
        if (info->major <= 4)
            return 4;
        if (info->major == 5 && info->minor == 0)
            return 5;
        if (info->major == 5 && info->minor == 1)
            return 6;
        return 7;
    }
    return -1;
}

std::string OsVersionName(int index) {
    switch (index) {
        case 0:
            return "Windows 95";
        case 1:
            return "Windows 98";
        case 2:
            return "Windows 98SE";
        case 3:
            return "Windows ME";
        case 4:
            return "Windows NT";
        case 5:
            return "Windows 2000";
        case 6:
            return "Windows XP";
        case 7:
            return "Windows 7+";
        // -1 and any other unlisted index get different labels.
        case -1:
            return "Microsoft UnKnown";
        default:
            return "UnKnown";
    }
}

}  // namespace sonari
