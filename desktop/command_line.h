#pragma once
// Files named on the command line, as the player takes them: absolute paths
// in the system's own bytes, options and empty arguments left out.

#include <QStringList>
#include <string>
#include <vector>

namespace sonari {

// `args` without the program name; relative paths are taken from `cwd`.
std::vector<std::string> FilesFromArguments(const std::vector<std::string>& args,
                                            const std::string& cwd);
// As file:// URLs for the hand-over to a running copy.
QStringList FileUrls(const std::vector<std::string>& paths);

}  // namespace sonari
