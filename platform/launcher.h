#pragma once
// Starts things outside the program: URLs, files, the file manager, programs.
// Arguments are passed as lists, never through a shell command line.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sonari {

class Launcher {
  public:
    virtual ~Launcher() = default;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenFile(const std::string& path) = 0;
    // Shows the file selected in the file manager (else opens its folder).
    virtual bool ShowInFileManager(const std::string& path) = 0;
    virtual bool ShowProperties(const std::string& path) = 0;
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;
    // Whether `program` is installed (found on the search path), so a menu
    // can grey out what it could not start.
    virtual bool HasProgram(const std::string& program) = 0;
    // Runs `program` with `args` to its end and returns what it wrote to
    // standard output; nothing when it could not start, failed, wrote more
    // than a bounded amount or did not finish within a few seconds.
    virtual std::optional<std::string> RunForOutput(const std::string& program,
                                                    const std::vector<std::string>& args) = 0;
};

std::unique_ptr<Launcher> CreateLauncher();

}  // namespace sonari
