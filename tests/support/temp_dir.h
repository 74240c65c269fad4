#pragma once
// A temporary folder of the test's own, removed with everything in it when
// the object goes. Tests create and change files only in here.

#include <filesystem>
#include <string>
#include <string_view>

namespace sonari::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Path of `name` inside the folder, as native bytes.
    std::string File(std::string_view name) const;
    // Writes `bytes` to `name` (creating parent folders) and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

  private:
    std::filesystem::path m_path;
};

// Whole content of a file, or empty when it cannot be read.
std::string ReadAll(const std::string& path);

// Folder of the source tree (for fixtures and scripts).
std::string SourceDir();

}  // namespace sonari::test
