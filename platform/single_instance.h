#pragma once
// A system-wide lock that keeps a second copy of the program from running:
// an exclusive flock on a lock file in the user's runtime folder. The lock
// is held for the life of the object.

#include <string>

#include "platform/unique_fd.h"

namespace sonari {

class SingleInstance {
  public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    // `name` becomes the lock file's name; `folder` empty takes
    // $XDG_RUNTIME_DIR (else the temporary folder).
    explicit SingleInstance(const std::string& name, const std::string& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Result result() const { return m_result; }
    const std::string& error() const { return m_error; }

  private:
    UniqueFd m_fd;
    Result m_result = Result::Failed;
    std::string m_error;
};

}  // namespace sonari
