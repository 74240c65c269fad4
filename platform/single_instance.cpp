#include "platform/single_instance.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sonari {

namespace {

// The lock must live where no other user can create, replace or link it
// first, or anyone on the machine could keep the player from starting: a
// real folder (not a link) of ours that nobody else may enter.
bool IsPrivateFolder(const std::string& dir, std::string& why) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = "不是文件夹";
        return false;
    }
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        why = "文件夹不属于当前用户私有";
        return false;
    }
    return true;
}

std::string Absolute(const char* value) {
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// $XDG_CACHE_HOME/sonari (else ~/.cache/sonari), made 0700; one of ours
// with wider permissions is narrowed.
std::string HomeLockFolder() {
    std::string base = Absolute(std::getenv("XDG_CACHE_HOME"));
    if (base.empty()) {
        std::string home = Absolute(std::getenv("HOME"));
        if (home.empty()) {
            if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir)
                home = Absolute(pw->pw_dir);
        }
        base = (home.empty() ? std::string("/") : home) + "/.cache";
    }
    std::string dir = base + "/sonari";
    std::error_code ec;
    std::filesystem::create_directories(base, ec);
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0)
        ::chmod(dir.c_str(), 0700);
    return dir;
}

std::string LockFolder(const std::string& folder) {
    if (!folder.empty())
        return folder;
    std::string why;
    if (std::string run = Absolute(std::getenv("XDG_RUNTIME_DIR"));
        !run.empty() && IsPrivateFolder(run, why))
        return run;
    return HomeLockFolder();
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name, const std::string& folder) {
    const std::string dir = LockFolder(folder);
    m_path = dir + "/" + name + ".lock";
    std::string why;
    if (!IsPrivateFolder(dir, why)) {
        m_error = dir + "：" + why;
        m_result = Result::Failed;
        return;
    }
    // O_NOFOLLOW: a link put in place of the lock is refused, never followed.
    m_fd = UniqueFd(::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    struct stat st {};
    if (!m_fd.valid() || ::fstat(m_fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = m_path + "：" + (errno == ELOOP ? "是一个链接" : std::strerror(errno));
        m_result = Result::Failed;
        m_fd = UniqueFd();
        return;
    }
    if (::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0) {
        m_result = Result::Acquired;
        return;
    }
    if (errno == EWOULDBLOCK) {
        m_result = Result::AlreadyRunning;
    } else {
        m_error = m_path + "：" + std::strerror(errno);
        m_result = Result::Failed;
    }
    m_fd = UniqueFd();
}

// Closing the descriptor releases the lock; the file itself stays so that a
// racing second start never locks a different inode.
SingleInstance::~SingleInstance() = default;

}  // namespace sonari
