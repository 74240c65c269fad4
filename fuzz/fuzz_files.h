#pragma once
// Files for fuzz targets whose parsers take a path: an anonymous in-memory
// file reachable through /proc/self/fd, and one private folder per process
// that is removed at exit. Nothing outside that folder is ever touched.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace sonari::fuzz {

// Stops the run with a message: libFuzzer saves the input that led here.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool condition, const char* what) {
    if (!condition)
        Fail(what);
}

inline bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A regular file in memory holding `data`; Path() opens the same file.
class MemoryFile {
  public:
    MemoryFile(const std::uint8_t* data, std::size_t size) {
        m_fd = ::memfd_create("sonari-fuzz", MFD_CLOEXEC);
        Check(m_fd >= 0, "memfd_create");
        Check(WriteAll(m_fd, data, size), "writing the memory file");
    }
    ~MemoryFile() { ::close(m_fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_fd); }
    int Fd() const { return m_fd; }

  private:
    int m_fd = -1;
};

// This process's own empty folder (in /dev/shm where there is one, so that
// flushing costs nothing), removed when the process ends normally.
inline const std::filesystem::path& PrivateFolder() {
    static const std::filesystem::path folder = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
        if (!base)
            base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/sonari-fuzz-XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(PrivateFolder(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace sonari::fuzz
