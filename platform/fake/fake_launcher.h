#pragma once
// A launcher that records every call and starts nothing.

#include "platform/launcher.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sonari {

class FakeLauncher final : public Launcher {
  public:
    enum class Kind {
        OpenUrl,
        OpenFile,
        ShowInFileManager,
        ShowProperties,
        StartProgram,
        RunForOutput
    };
    struct Call {
        Kind kind;
        std::string target;             // URL, path or program
        std::vector<std::string> args;  // StartProgram and RunForOutput only
        bool operator==(const Call&) const = default;
    };

    bool OpenUrl(const std::string& url) override;
    bool OpenFile(const std::string& path) override;
    bool ShowInFileManager(const std::string& path) override;
    bool ShowProperties(const std::string& path) override;
    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
    // Every program is installed unless marked missing; asking is not a call.
    bool HasProgram(const std::string& program) override;
    std::optional<std::string> RunForOutput(const std::string& program,
                                            const std::vector<std::string>& args) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    // What every call returns (true unless a test sets otherwise).
    void SetResult(bool result) { m_result = result; }
    void SetMissing(std::set<std::string> programs) { m_missing = std::move(programs); }
    // What RunForOutput returns (empty output unless a test sets otherwise).
    void SetOutput(std::optional<std::string> output) { m_output = std::move(output); }

  private:
    bool Record(Kind kind, const std::string& target, std::vector<std::string> args = {});

    std::vector<Call> m_calls;
    bool m_result = true;
    std::set<std::string> m_missing;
    std::optional<std::string> m_output = std::string();
};

}  // namespace sonari
