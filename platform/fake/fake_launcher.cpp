/*
 * FakeLauncher methods: OpenUrl, OpenFile, ShowInFileManager, ShowProperties and StartProgram
 * record a Call through Record and return the one configured result. RunForOutput also records its
 * call but returns the configured output instead. HasProgram records nothing and only checks the
 * missing set.
 */
#include "platform/fake/fake_launcher.h"

#include <utility>

namespace sonari {

// args defaults to empty for the four URL and path actions, so their Calls compare equal with an
// empty argument list.
bool FakeLauncher::Record(Kind kind, const std::string& target, std::vector<std::string> args) {
    m_calls.push_back({kind, target, std::move(args)});
    return m_result;
}

bool FakeLauncher::OpenUrl(const std::string& url) {
    return Record(Kind::OpenUrl, url);
}
bool FakeLauncher::OpenFile(const std::string& path) {
    return Record(Kind::OpenFile, path);
}
bool FakeLauncher::ShowInFileManager(const std::string& path) {
    return Record(Kind::ShowInFileManager, path);
}
bool FakeLauncher::ShowProperties(const std::string& path) {
    return Record(Kind::ShowProperties, path);
}
bool FakeLauncher::StartProgram(const std::string& program, const std::vector<std::string>& args) {
    return Record(Kind::StartProgram, program, args);
}

bool FakeLauncher::HasProgram(const std::string& program) {
    return !m_missing.contains(program);
}
std::optional<std::string> FakeLauncher::RunForOutput(const std::string& program,
                                                      const std::vector<std::string>& args) {
    // Bypasses Record because its return value is the configured output, not m_result.
    m_calls.push_back({Kind::RunForOutput, program, args});
    return m_output;
}

}  // namespace sonari
