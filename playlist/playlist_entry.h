#pragma once
// One song of the playlist: a file name and the folder it lies in, both as
// the operating system's path bytes (never re-encoded).

#include <string>
#include <string_view>

namespace sonari {

struct PlaylistEntry {
    std::string Name;    // file name with extension, no folder
    std::string Folder;  // folder with its trailing '/', or empty

    std::string FullPath() const { return Folder + Name; }
    // Name without its last four characters (UTF-8 characters; a byte that is
    // not valid UTF-8 counts as one). Empty for names shorter than four.
    std::string DisplayTitle() const;
};

// Folder = everything up to and including the last '/', Name = the rest. On
// Linux the slash is the only separator: colons and backslashes are ordinary
// bytes of a name.
PlaylistEntry SplitFullPath(std::string_view fullPath);

}  // namespace sonari
