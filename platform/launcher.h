#pragma once
// Starts things outside the program: URLs, files, the file manager, programs.
// Arguments are passed as lists, never through a shell command line.

#include <memory>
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
};

std::unique_ptr<Launcher> CreateLauncher();

}  // namespace sonari
