#pragma once
// Which dropped paths the player accepts: exactly ".mp3", ".wma", ".wav" or
// ".mp2", lower case (a dropped x.MP3 or a folder named Music is refused).

#include <string_view>

namespace sonari {

bool IsDroppableMedia(std::string_view path);

}  // namespace sonari
