/*
 * Creates a uniquely named folder under the system temporary directory and removes it, with
 * everything in it, when the object goes. File and Write build paths inside it. ReadAll and
 * SourceDir are free helpers for fixtures and scripts.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace sonari::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sonari-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable, null-terminated buffer rather
    // than the string's own data.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = buf.data();
}

TempDir::~TempDir() {
    // The error_code overloads keep the destructor from throwing. On an error the permission loop
    // stops and removal is still attempted.
    std::error_code ec;
    // Give back write permission first so read-only fixtures can go too.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::File(std::string_view name) const {
    return (m_path / name).string();
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
    auto p = m_path / name;
    std::filesystem::create_directories(p.parent_path());
    // trunc replaces any earlier content. The stream is checked after the write, so a failed open
    // or a failed write both throw.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
    return p.string();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened yields an empty string.
    s << in.rdbuf();
    return s.str();
}

std::string SourceDir() {
    const char* dir = std::getenv("SONARI_TEST_SOURCE_DIR");
    // When the variable is unset, the current folder is used.
    return dir ? dir : ".";
}

}  // namespace sonari::test
