/*
 * Collects every readable regular file under a folder whose extension matches, depth-first.
 * ScanFolder trims and checks the root, marks it visited, and hands it to one Scanner. Scan
 * recurses, and all levels share that Scanner's visited set and result. ListNames reads each
 * folder's names in full before any entry is examined. Take moves the result out, and only then is
 * folderReadable set. The pump runs before every entry, and once the file cap sets truncated, each
 * level returns at its next entry.
 */
#include "playlist/folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <utility>

namespace sonari {

namespace {

// Folds only the ASCII letters A to Z; bytes from 0x80 up must match exactly, so ".MP3" equals
// ".mp3" but accented letters differ by case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view s) {
    // The cast makes bytes from 0x80 up non-blank, so UTF-8 names keep their edges; " /music\n"
    // becomes "/music".
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Reads a folder's names whole before anything recurses, so one descriptor
// is open at a time whatever the depth.
bool ListNames(const std::string& folder, std::vector<std::string>& names) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (const dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        if (name == "." || name == "..")
            continue;
        names.emplace_back(name);
    }
    ::closedir(dir);
    return true;
}

class Scanner {
  public:
    Scanner(std::string_view extension, const ScanPump& pump)
        : m_extension(extension), m_pump(pump) {}

    // `folder` ends in '/'. False when it cannot be read.
    bool Scan(const std::string& folder, int depth) {
        std::vector<std::string> names;
        if (!ListNames(folder, names))
            return false;
        for (const std::string& name : names) {
            if (m_pump)
                m_pump();
            // After a nested Scan sets truncated, each outer loop returns here at its next entry
            // without adding anything.
            if (m_result.truncated)
                return true;
            std::string path = folder + name;
            struct stat st {};
            // stat follows links: a link to a folder is a folder here. A
            // dangling or looping link, or a name in a folder we may list but
            // not search, fails it and is not listed.
            if (::stat(path.c_str(), &st) != 0)
                continue;
            if (S_ISDIR(st.st_mode)) {
                // Scan runs at depths 0 to kMaxScanDepth, and a folder met at the last depth is
                // counted, not entered. Depth is tested before MarkVisited, so a folder skipped
                // for depth is not recorded as visited. A folder that is marked but then cannot be
                // listed is still counted as skipped.
                if (depth >= kMaxScanDepth || !MarkVisited(st) || !Scan(path + '/', depth + 1))
                    ++m_result.skippedFolders;
                continue;
            }
            // AT_EACCESS checks read permission with the effective IDs; unreadable files are
            // dropped silently and are not counted anywhere.
            if (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0)
                continue;
            // An empty extension argument also matches names that have no '.', because both sides
            // are then empty.
            if (m_extension == ".*" || EqualsIgnoringAsciiCase(NameExtension(name), m_extension)) {
                // Tested before the push, so paths never exceeds kMaxScanFiles; the first file
                // past the limit sets truncated and is left out.
                if (m_result.paths.size() >= kMaxScanFiles) {
                    m_result.truncated = true;
                    return true;
                }
                m_result.paths.push_back(std::move(path));
            }
        }
        return true;
    }

    bool MarkVisited(const struct stat& st) {
        // insert reports false when the (device, inode) pair is already present, for example a
        // link that leads back to an ancestor folder.
        return m_visited.insert({st.st_dev, st.st_ino}).second;
    }

    ScanResult Take() { return std::move(m_result); }

  private:
    std::string_view m_extension;
    // Held by reference, as m_extension is by view: both must outlive the Scanner, which
    // ScanFolder's own parameters do.
    const ScanPump& m_pump;
    std::set<std::pair<dev_t, ino_t>> m_visited;
    ScanResult m_result;
};

}  // namespace

std::string_view NameExtension(std::string_view name) {
    std::size_t dot = name.rfind('.');
    // Works on a bare name: "a.b.mp3" gives ".mp3", ".bashrc" gives ".bashrc", "README" gives an
    // empty view.
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

ScanResult ScanFolder(std::string_view folder, std::string_view extension, const ScanPump& pump) {
    std::string root(Trimmed(folder));
    // A blank argument, a root that is not a folder, and an unlistable root all return a default
    // ScanResult, with folderReadable false.
    if (root.empty())
        return {};
    if (root.back() != '/')
        root += '/';
    struct stat st {};
    if (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    Scanner scanner(extension, pump);
    // Marked first, so a link inside the tree that leads back to the root is not entered again.
    scanner.MarkVisited(st);
    if (!scanner.Scan(root, 0))
        return {};
    ScanResult result = scanner.Take();
    result.folderReadable = true;
    return result;
}

}  // namespace sonari
