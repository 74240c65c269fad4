#pragma once
// A system-wide lock that keeps a second copy of the program from running:
// an exclusive flock on a lock file in a folder private to the user (the
// runtime folder, else one in the user's cache folder). The lock is held for
// the life of the object.

#include <string>

#include "platform/unique_fd.h"

namespace sonari {

class SingleInstance {
  public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    // `name` becomes the lock file's name; `folder` empty takes
    // $XDG_RUNTIME_DIR when it is private to us, else $XDG_CACHE_HOME/sonari
    // (~/.cache/sonari). A folder others may enter, or a link in place of
    // the folder or the lock file, fails.
    explicit SingleInstance(const std::string& name, const std::string& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Result result() const { return m_result; }
    const std::string& error() const { return m_error; }
    const std::string& path() const { return m_path; }

  private:
    UniqueFd m_fd;
    std::string m_path;
    Result m_result = Result::Failed;
    std::string m_error;
};

}  // namespace sonari
