#pragma once
// The test lyrics server (tests/tools/lyrics_server) on 127.0.0.1 and a free
// port, serving the .lrc files of a folder ("Artist - Title.lrc", UTF-8; the
// n-th by name has the id 1000 + n). Ends with the object.

#include <QProcess>
#include <string>

namespace sonari::test {

class LyricsTestServer {
  public:
    explicit LyricsTestServer(const std::string& root);
    ~LyricsTestServer();
    LyricsTestServer(const LyricsTestServer&) = delete;
    LyricsTestServer& operator=(const LyricsTestServer&) = delete;

    // "127.0.0.1:<port>", a mirror host.
    std::string Host() const;
    // GET this to make the server misbehave (modes: see the server).
    std::string ModeUrl(const std::string& search, const std::string& download) const;
    // One line per request so far.
    std::string Log() const;

  private:
    QProcess m_process;
    std::string m_logPath;
    int m_port = 0;
};

}  // namespace sonari::test
