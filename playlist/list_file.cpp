#include "playlist/list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "playlist/list_text.h"

namespace sonari {

namespace {

ListReadResult Fail(ListReadStatus status, const std::string& path, const std::string& why) {
    ListReadResult r;
    r.status = status;
    r.error = "Cannot read the list \"" + path + "\": " + why;
    return r;
}

}  // namespace

ListReadResult ReadListFile(const std::string& path) {
    // O_NONBLOCK: a FIFO chosen in the dialog must not hang the window.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        return Fail(err == ENOENT ? ListReadStatus::Missing : ListReadStatus::Failed, path,
                    std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return Fail(ListReadStatus::Failed, path, std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail(ListReadStatus::Failed, path, "not a regular file");
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxListFileBytes) {
        ::close(fd);
        return Fail(ListReadStatus::Failed, path,
                    "the file is larger than " + std::to_string(kMaxListFileBytes >> 20) + " MiB");
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    // The file may grow between fstat and read; the bound holds regardless.
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return Fail(ListReadStatus::Failed, path, std::strerror(err));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);

    // Counted first: a file of nothing but line ends would otherwise become
    // tens of millions of strings before being refused.
    if (CountListLines(bytes) > kMaxListLines)
        return Fail(ListReadStatus::Failed, path,
                    "more than " + std::to_string(kMaxListLines) + " lines");
    ListReadResult r;
    r.lines = ParseListText(bytes);
    r.status = ListReadStatus::Read;
    return r;
}

}  // namespace sonari
