/*
 * Accepts a dropped path only when the extension of its last '/'-separated part is exactly one of
 * four lower-case audio extensions.
 */
#include "playlist/drop_rule.h"

#include "playlist/folder_scan.h"

namespace sonari {

bool IsDroppableMedia(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string_view ext = NameExtension(name);
    return ext == ".mp3" || ext == ".wma" || ext == ".wav" || ext == ".mp2";
}

}  // namespace sonari
