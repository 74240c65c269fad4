#include "desktop/command_line.h"

#include <filesystem>

#include "desktop/mpris_values.h"

namespace sonari {

std::vector<std::string> FilesFromArguments(const std::vector<std::string>& args,
                                            const std::string& cwd) {
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        if (arg.empty())
            continue;
        // The first "--" ends the options, so after it "-x" and a second "--" are kept as file
        // names.
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && arg.front() == '-')
            continue;
        std::filesystem::path path(arg);
        if (path.is_relative())
            path = std::filesystem::path(cwd) / path;
        // lexically_normal folds "." and ".." without touching the disk: cwd "/music" and the
        // argument "../a.mp3" give "/a.mp3".
        files.push_back(path.lexically_normal().string());
    }
    return files;
}

QStringList FileUrls(const std::vector<std::string>& paths) {
    QStringList urls;
    for (const std::string& path : paths)
        urls << FileUrl(path);
    return urls;
}

}  // namespace sonari
