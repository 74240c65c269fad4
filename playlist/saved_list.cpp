#include "playlist/saved_list.h"

#include "platform/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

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

// The file a path finally names, following links as the kernel does (at
// most 40); the path itself when it is no link or cannot be followed.
std::string FinalTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target);
        if (n <= 0 || n >= static_cast<ssize_t>(sizeof target))
            return current;
        const std::string_view link(target, static_cast<std::size_t>(n));
        current = link.front() == '/' ? std::string(link) : Joined(FolderOf(current), link);
    }
    return current;
}

// Names our saves give their temporary files: "." + list name + "." and the
// six characters mkostemp fills in.
bool IsTemporaryName(std::string_view name) {
    const std::string prefix = std::string(".") + kSavedListName + ".";
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix)
        return false;
    for (char c : name.substr(prefix.size())) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::size_t RemoveTemporariesIn(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::size_t removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (!IsTemporaryName(e->d_name))
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::unlinkat(::dirfd(dir), e->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

// Keeps `file` under the first free name "<name>.unread", "<name>.unread-2",
// ... beside it: a second hard link where the file system has them (no copy
// of a large list), else a copy. A name that already holds this very file
// counts as kept, so starting again and again makes no new backups.
bool KeepAside(const std::string& file, std::string& kept, std::string& why) {
    struct stat original {};
    if (::stat(file.c_str(), &original) != 0) {
        why = std::strerror(errno);
        return false;
    }
    for (int i = 1; i <= 100; ++i) {
        const std::string name = file + ".unread" + (i == 1 ? "" : "-" + std::to_string(i));
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0) {
            if (st.st_dev == original.st_dev && st.st_ino == original.st_ino) {
                kept = name;
                return true;
            }
            continue;
        }
        if (::link(file.c_str(), name.c_str()) == 0) {
            kept = name;
            return true;
        }
        if (errno == EEXIST)
            continue;
        std::error_code ec;
        if (std::filesystem::copy_file(file, name, ec)) {
            kept = name;
            return true;
        }
        why = ec.message();
        return false;
    }
    why = std::strerror(EEXIST);
    return false;
}

// Gathers small pieces and hands them to write(2) (or the stand-in) in
// blocks; the first failure is kept and everything after it is dropped.
class BlockWriter {
  public:
    BlockWriter(int fd, const WriteBytesFunction& write) : m_fd(fd), m_write(write) {}
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    void Append(std::string_view bytes) {
        if (bytes.empty())  // may have no data at all: memcpy must not see it
            return;
        if (bytes.size() > m_block.size() - m_used) {
            Flush();
            if (bytes.size() > m_block.size()) {  // a piece longer than a block goes straight out
                WriteAll(bytes);
                return;
            }
        }
        std::memcpy(m_block.data() + m_used, bytes.data(), bytes.size());
        m_used += bytes.size();
    }

    // The error of the first failed write, or 0.
    int Error() const { return m_error; }

    // Writes what is gathered; Error() after it.
    int Flush() {
        WriteAll(std::string_view(m_block.data(), m_used));
        m_used = 0;
        return m_error;
    }

  private:
    void WriteAll(std::string_view bytes) {
        while (m_error == 0 && !bytes.empty()) {
            const ssize_t n = m_write ? m_write(m_fd, bytes.data(), bytes.size())
                                      : ::write(m_fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_error = n == 0 ? ENOSPC : errno;
                return;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    int m_fd;
    const WriteBytesFunction& m_write;
    std::array<char, std::size_t{32} * 1024>
        m_block;  // on the stack: a save's heap does not grow with the list
    std::size_t m_used = 0;
    int m_error = 0;
};

bool MakeFolders(const std::string& folder, int& err) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    err = ec.value();
    return !ec;
}

}  // namespace

namespace {

// Folders of installed programs: a copy run from one of them by root could
// write there, but an installed program keeps its list with the user.
bool IsSystemProgramFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    for (const char* system : {"/bin", "/sbin", "/usr/bin", "/usr/sbin", "/usr/games",
                               "/usr/local/bin", "/usr/local/sbin", "/usr/local/games"}) {
        if (folder == system)
            return true;
    }
    return false;
}

}  // namespace

SavedListPaths ChooseSavedListPaths(const SavedListPlaces& places) {
    if (!places.exeFolder.empty() && places.exeFolderWritable &&
        !IsSystemProgramFolder(places.exeFolder))
        return {Joined(places.exeFolder, kSavedListName), {}};
    std::string base;
    if (!places.xdgDataHome.empty() && places.xdgDataHome.front() == '/')
        base = places.xdgDataHome;
    else
        base = Joined(places.home.empty() ? std::string("/") : places.home, ".local/share");
    SavedListPaths paths{Joined(Joined(base, "sonari"), kSavedListName), {}};
    if (!places.exeFolder.empty())
        paths.fallback = Joined(places.exeFolder, kSavedListName);
    return paths;
}

SavedListPaths DefaultSavedListPaths() {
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
    return ChooseSavedListPaths(places);
}

SavedList::SavedList(std::string path, std::string fallback)
    : m_path(std::move(path)), m_fallback(std::move(fallback)) {}

ListReadResult SavedList::Load() const {
    ListReadResult r = ReadListFile(m_path);
    if (r.status == ListReadStatus::Missing)
        r.error.clear();
    return r;
}

SavedListStart SavedList::LoadAtStart() {
    RemoveStaleTemporaries();
    SavedListStart start;
    start.read = Load();
    const bool whole = start.read.Ok() && !start.read.partial;
    if (start.read.status == ListReadStatus::Missing && !m_fallback.empty()) {
        // Read only, never written: nothing of it can be lost.
        start.read = ReadListFile(m_fallback);
        if (start.read.status == ListReadStatus::Missing) {
            start.read.error.clear();
        } else if (!start.read.Ok() || start.read.partial) {
            start.noticeTitle = "播放列表未能完整读取";
            start.notice = "原文件未改动：" + m_fallback;
        }
        return start;
    }
    if (whole || start.read.status == ListReadStatus::Missing)
        return start;
    // The first save would replace what we could not read.
    start.noticeTitle = "播放列表未能完整读取";
    std::string why;
    if (KeepAside(FinalTarget(m_path), start.keptAside, why)) {
        start.notice = "原文件已保存为：" + start.keptAside;
    } else {
        m_held = true;
        start.notice = "原文件无法另存（" + why + "），列表不会自动保存。";
    }
    return start;
}

std::size_t SavedList::RemoveStaleTemporaries() const {
    const std::string folder = FolderOf(m_path);
    const std::string targetFolder = FolderOf(FinalTarget(m_path));
    std::size_t removed = RemoveTemporariesIn(folder);
    if (targetFolder != folder)
        removed += RemoveTemporariesIn(targetFolder);
    return removed;
}

SaveResult SavedList::Save(const std::vector<std::string>& fullPaths) const {
    return Save(fullPaths.size(), [&fullPaths](std::size_t i) {
        return ListLine{fullPaths[i], {}};
    });
}

SaveResult SavedList::Save(std::size_t count, const ListLineSource& lineAt) const {
    if (m_held)
        return {SaveStatus::Held, {}};
    // Through a link the target is replaced, in its own folder (a rename
    // works within one file system only), and the link stays.
    const std::string target = FinalTarget(m_path);
    const std::string folder = FolderOf(target);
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

    BlockWriter out(temp.fd(), m_write);
    for (std::size_t i = 0; i < count && out.Error() == 0; ++i) {
        const ListLine line = lineAt(i);
        if (!FitsOnOneLine(line))
            continue;
        out.Append(line.head);
        out.Append(line.tail);
        out.Append("\r\n");
    }
    if (const int err = out.Flush(); err != 0)
        return Failure(m_path, "写入", err);
    if (::fsync(temp.fd()) != 0)
        return Failure(m_path, "写入磁盘", errno);
    if (!temp.Close())
        return Failure(m_path, "关闭", errno);
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        return Failure(m_path, "替换旧列表", errno);
    temp.Release();

    // Make the rename itself durable; the new list is in place either way.
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return {SaveStatus::Written, {}};
}

}  // namespace sonari
