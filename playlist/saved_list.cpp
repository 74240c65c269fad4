#include "playlist/saved_list.h"

#include "platform/unique_fd.h"

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "playlist/list_text.h"

namespace sonari {

namespace {

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string Joined(std::string folder, std::string_view name) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    folder += name;
    return folder;
}

SaveResult Failure(const std::string& path, const std::string& step, int err) {
    return {SaveStatus::Failed,
            "无法保存播放列表“" + path + "”（" + step + "）：" + std::strerror(err)};
}

// Closes the descriptor and removes the temporary file unless released.
class TempFile {
  public:
    TempFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    ~TempFile() {
        m_fd = UniqueFd();
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    int fd() const { return m_fd.get(); }
    const std::string& path() const { return m_path; }
    bool Close() { return m_fd.Close(); }
    void Release() { m_path.clear(); }

  private:
    UniqueFd m_fd;
    std::string m_path;
};

bool MakeFolders(const std::string& folder, int& err) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    err = ec.value();
    return !ec;
}

}  // namespace

std::string ChooseSavedListPath(const SavedListPlaces& places) {
    if (!places.exeFolder.empty() && places.exeFolderWritable)
        return Joined(places.exeFolder, kSavedListName);
    std::string base;
    if (!places.xdgDataHome.empty() && places.xdgDataHome.front() == '/')
        base = places.xdgDataHome;
    else
        base = Joined(places.home.empty() ? std::string("/") : places.home, ".local/share");
    return Joined(Joined(base, "sonari"), kSavedListName);
}

std::string DefaultSavedListPath() {
    SavedListPlaces places;
    char exe[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        places.exeFolder = FolderOf(std::string(exe, static_cast<std::size_t>(n)));
        places.exeFolderWritable = ::access(places.exeFolder.c_str(), W_OK) == 0;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"))
        places.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME"); home && *home) {
        places.home = home;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        places.home = pw->pw_dir;
    }
    return ChooseSavedListPath(places);
}

SavedList::SavedList(std::string path) : m_path(std::move(path)) {}

ListReadResult SavedList::Load() const {
    ListReadResult r = ReadListFile(m_path);
    if (r.status == ListReadStatus::Missing)
        r.error.clear();
    return r;
}

SaveResult SavedList::Save(const std::vector<std::string>& fullPaths) const {
    const std::string folder = FolderOf(m_path);
    mode_t mode = 0644;

    // The held rule. The descriptor keeps the flock until the new file has
    // replaced the old one.
    UniqueFd existing(::open(m_path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (existing.get() < 0) {
        if (errno != ENOENT)
            return {SaveStatus::Held, {}};
        int err = 0;
        if (!MakeFolders(folder, err))
            return Failure(m_path, "创建文件夹", err);
    } else {
        struct stat st {};
        if (::fstat(existing.get(), &st) != 0)
            return Failure(m_path, "读取文件状态", errno);
        if (!S_ISREG(st.st_mode))
            return Failure(m_path, "检查文件", EISDIR);
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return {SaveStatus::Held, {}};
        if (::flock(existing.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return {SaveStatus::Held, {}};
            return Failure(m_path, "加锁", errno);
        }
        mode = st.st_mode & 07777;
    }

    std::string pattern = Joined(folder, std::string(".") + kSavedListName + ".XXXXXX");
    int tempFd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (tempFd < 0)
        return Failure(m_path, "创建临时文件", errno);
    TempFile temp(tempFd, pattern);
    if (::fchmod(temp.fd(), mode) != 0)
        return Failure(m_path, "设置权限", errno);

    const std::string bytes = SerializeList(fullPaths);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = m_write ? m_write(temp.fd(), bytes.data() + done, bytes.size() - done)
                            : ::write(temp.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Failure(m_path, "写入", n == 0 ? ENOSPC : errno);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd()) != 0)
        return Failure(m_path, "写入磁盘", errno);
    if (!temp.Close())
        return Failure(m_path, "关闭", errno);
    if (::rename(temp.path().c_str(), m_path.c_str()) != 0)
        return Failure(m_path, "替换旧列表", errno);
    temp.Release();

    // Make the rename itself durable; the new list is in place either way.
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return {SaveStatus::Written, {}};
}

}  // namespace sonari
