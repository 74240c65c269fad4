#pragma once
// A launcher that records every call and starts nothing.

#include "platform/launcher.h"

#include <string>
#include <vector>

namespace sonari {

class FakeLauncher final : public Launcher {
  public:
    enum class Kind { OpenUrl, OpenFile, ShowInFileManager, ShowProperties, StartProgram };
    struct Call {
        Kind kind;
        std::string target;             // URL, path or program
        std::vector<std::string> args;  // StartProgram only
        bool operator==(const Call&) const = default;
    };

    bool OpenUrl(const std::string& url) override;
    bool OpenFile(const std::string& path) override;
    bool ShowInFileManager(const std::string& path) override;
    bool ShowProperties(const std::string& path) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // What every call returns (true unless a test sets otherwise).
    void SetResult(bool result) { m_result = result; }

  private:
    bool Record(Kind kind, const std::string& target, std::vector<std::string> args = {});

    std::vector<Call> m_calls;
    bool m_result = true;
};

}  // namespace sonari
