/*
 * Runs the lyrics test server as a python3 child process for the object's lifetime and learns its
 * port from the first line it prints. The constructor passes the folder and a log path and waits
 * for a line "PORT <n>". The destructor ends the server by closing its stdin, and kills it if it
 * has not exited within 3 seconds. Host builds the address from that port, and Log reads back the
 * file the server writes.
 */
#include "support/lyrics_test_server.h"

#include <stdexcept>

#include "support/temp_dir.h"

namespace sonari::test {

LyricsTestServer::LyricsTestServer(const std::string& root) : m_logPath(root + "/server.log") {
    const QString script =
        QString::fromStdString(SourceDir() + "/tests/tools/lyrics_server/lyrics_server.py");
    // The child's stderr goes straight to the test's stderr, so stdout carries only the port line
    // read below.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("python3", {script, "--root", QString::fromStdString(root), "--log",
                                QString::fromStdString(m_logPath)});
    if (!m_process.waitForStarted(10000))
        throw std::runtime_error("cannot start the test lyrics server");
    // A line may arrive in pieces, so this keeps waiting until a whole line is there; each wait
    // allows 10 seconds.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000))
            throw std::runtime_error("the test lyrics server did not say its port");
    }
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT "))
        throw std::runtime_error("the test lyrics server said " + line.toStdString());
    // "PORT 8123" gives 8123; text after the prefix that is not a number gives 0.
    m_port = line.mid(5).toInt();
}

LyricsTestServer::~LyricsTestServer() {
    // The server ends when its stdin closes.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

std::string LyricsTestServer::Host() const {
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string LyricsTestServer::ModeUrl(const std::string& search,
                                      const std::string& download) const {
    return "http://" + Host() + "/_mode?search=" + search + "&download=" + download;
}

std::string LyricsTestServer::Log() const {
    return ReadAll(m_logPath);
}

}  // namespace sonari::test
