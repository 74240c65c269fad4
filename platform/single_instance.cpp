#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sonari {

namespace {

std::string LockFolder(const std::string& folder) {
    if (!folder.empty())
        return folder;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run)
        return run;
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : tmp.string();
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name, const std::string& folder) {
    std::string dir = LockFolder(folder);
    // Outside the runtime folder the lock file is shared by every user of
    // the machine; the user id keeps one user's copy from blocking another's.
    std::string file = dir + "/" + name;
    if (folder.empty() && !std::getenv("XDG_RUNTIME_DIR"))
        file += "-" + std::to_string(getuid());
    file += ".lock";

    m_fd = UniqueFd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!m_fd.valid()) {
        m_error = file + ": " + std::strerror(errno);
        m_result = Result::Failed;
        return;
    }
    if (::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0) {
        m_result = Result::Acquired;
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_result = Result::AlreadyRunning;
    } else {
        m_error = file + ": " + std::strerror(errno);
        m_result = Result::Failed;
    }
    m_fd = UniqueFd();
}

// Closing the descriptor releases the lock; the file itself stays so that a
// racing second start never locks a different inode.
SingleInstance::~SingleInstance() = default;

}  // namespace sonari
