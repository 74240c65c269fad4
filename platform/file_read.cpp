/*
 * Reads a regular file whole into memory. It opens the file without blocking, rejects files that
 * are not regular and any whose stat size exceeds maxBytes, then reads at most that many bytes.
 */
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/unique_fd.h"

namespace sonari {

namespace {

FileReadResult Fail(FileReadStatus status, std::string reason) {
    FileReadResult r;
    r.status = status;
    r.reason = std::move(reason);
    return r;
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        const int err = errno;
        // Only ENOENT counts as Missing; permission and all other open errors are Failed, with the
        // system's error text as the reason.
        return Fail(err == ENOENT ? FileReadStatus::Missing : FileReadStatus::Failed,
                    std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return Fail(FileReadStatus::Failed, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(FileReadStatus::Failed, "不是普通文件");
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        FileReadResult r =
            Fail(FileReadStatus::Failed, "文件大于 " + std::to_string(maxBytes >> 20) + " MiB");
        r.tooLarge = true;
        return r;
    }
    FileReadResult r;
    r.bytes.assign(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    // The file may grow between fstat and read; the bound holds regardless.
    while (got < r.bytes.size()) {
        const ssize_t n = ::read(fd.get(), r.bytes.data() + got, r.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(FileReadStatus::Failed, std::strerror(errno));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // Reading stops at the stat size even if the file grew meanwhile, and a file that shrank
    // yields fewer bytes rather than an error.
    r.bytes.resize(got);
    r.status = FileReadStatus::Read;
    return r;
}

}  // namespace sonari
