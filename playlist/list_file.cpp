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
    // Our words in the interface's language, the system's reason after them.
    r.error = "无法读取播放列表“" + path + "”：" + why;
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
        return Fail(ListReadStatus::Failed, path, "不是普通文件");
    }
    if (static_cast<std::uint64_t>(st.st_size) > kMaxListFileBytes) {
        ::close(fd);
        return Fail(ListReadStatus::Failed, path,
                    "文件大于 " + std::to_string(kMaxListFileBytes >> 20) + " MiB");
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
        return Fail(ListReadStatus::Failed, path, "超过 " + std::to_string(kMaxListLines) + " 行");
    ListReadResult r;
    r.lines = ParseListText(bytes);
    r.status = ListReadStatus::Read;
    r.partial = bytes.find('\0') != std::string::npos;
    return r;
}

}  // namespace sonari
