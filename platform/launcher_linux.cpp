// Opens and starts things through the desktop's own services. Every path and
// argument travels as one list element (URL, D-Bus array, argv entry); no
// shell ever parses our data.
#include "platform/launcher_linux.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <limits.h>
#include <unistd.h>

#include <utility>

namespace sonari {

namespace {

// Longest URL or path we hand on; real ones are far shorter.
constexpr std::size_t kMaxTextBytes = std::size_t{32} * 1024;
// How long the blocking D-Bus call to the file manager may wait before the launcher falls back to
// opening the folder.
constexpr int kFileManagerTimeoutMs = 5000;
// A program whose output we wait for runs on the UI thread's time: a short
// listing, not a long job.
constexpr int kRunTimeoutMs = 3000;
// Output beyond this makes runForOutput give up and return nothing.
constexpr qsizetype kMaxOutputBytes = qsizetype{1024} * 1024;

// Expects a non-empty path, which every caller ensures through Usable. A relative path is joined
// to the working directory, and it is left as it is if that directory cannot be read.
std::string AbsolutePath(const std::string& path) {
    if (path.front() == '/')
        return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    return std::string(cwd) + '/' + path;
}

// A file URL of the path's own bytes, percent-encoded: a name that is not
// UTF-8 would otherwise turn into U+FFFD on its way through a QString and
// name a file that does not exist.
QUrl BytesFileUrl(const std::string& absolute) {
    // The path's bytes are percent-encoded with '/' kept literal, so a space becomes %20 and each
    // byte beyond ASCII becomes its own %XX.
    const QByteArray bytes(absolute.data(), static_cast<qsizetype>(absolute.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

QUrl LocalFileUrl(const std::string& path) {
    return BytesFileUrl(AbsolutePath(path));
}

QUrl FolderUrl(const std::string& path) {
    const std::string absolute = AbsolutePath(path);
    const std::size_t slash = absolute.rfind('/');
    // The folder is everything before the last slash, and a file directly under the root gives the
    // root: "/a.txt" becomes "/", and "/music/a.mp3" becomes "/music".
    return BytesFileUrl(slash == 0 ? std::string("/") : absolute.substr(0, slash));
}

// Rejects empty text, text over 32 KiB and text holding a NUL byte, which would cut a C string
// short.
bool Usable(const std::string& text) {
    return !text.empty() && text.size() <= kMaxTextBytes && text.find('\0') == std::string::npos;
}

class LinuxLauncher final : public Launcher {
  public:
    explicit LinuxLauncher(LauncherSystem system) : m_system(std::move(system)) {}

    bool OpenUrl(const std::string& url) override {
        if (!Usable(url))
            return false;
        QUrl u(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
        // A URL without a scheme, such as a bare path, is refused rather than guessed at.
        if (!u.isValid() || u.scheme().isEmpty())
            return false;
        return m_system.openUrl(u);
    }

    bool OpenFile(const std::string& path) override {
        if (!Usable(path))
            return false;
        return m_system.openUrl(LocalFileUrl(path));
    }

    bool ShowInFileManager(const std::string& path) override {
        // Both file manager methods take the same URI list and fall back to opening the containing
        // folder.
        return FileManagerOrFolder(QStringLiteral("ShowItems"), path);
    }

    bool ShowProperties(const std::string& path) override {
        return FileManagerOrFolder(QStringLiteral("ShowItemProperties"), path);
    }

    bool StartProgram(const std::string& program, const std::vector<std::string>& args) override {
        const std::optional<QStringList> list = ArgumentList(program, args);
        if (!list)
            return false;
        return m_system.startDetached(QFile::decodeName(program.c_str()), *list);
    }

    bool HasProgram(const std::string& program) override {
        // QFile::decodeName turns the name's bytes into a QString through the local file name
        // encoding, the same way the argv entries are converted.
        return Usable(program) && m_system.findProgram(QFile::decodeName(program.c_str()));
    }

    std::optional<std::string> RunForOutput(const std::string& program,
                                            const std::vector<std::string>& args) override {
        const std::optional<QStringList> list = ArgumentList(program, args);
        if (!list)
            return std::nullopt;
        const std::optional<QByteArray> out =
            m_system.runForOutput(QFile::decodeName(program.c_str()), *list);
        if (!out)
            return std::nullopt;
        // The output is returned byte for byte, without any decoding.
        return out->toStdString();
    }

  private:
    static std::optional<QStringList> ArgumentList(const std::string& program,
                                                   const std::vector<std::string>& args) {
        if (!Usable(program))
            return std::nullopt;
        QStringList list;
        for (const auto& a : args) {
            // Arguments, unlike the program name, may be empty; each one is still bounded in size
            // and must hold no NUL byte.
            if (a.size() > kMaxTextBytes || a.find('\0') != std::string::npos)
                return std::nullopt;
            list << QFile::decodeName(QByteArray(a.data(), static_cast<qsizetype>(a.size())));
        }
        return list;
    }

    bool FileManagerOrFolder(const QString& method, const std::string& path) {
        if (!Usable(path))
            return false;
        // The URI is sent fully encoded, so the path's raw bytes survive the trip as a D-Bus
        // string.
        const QStringList uris{LocalFileUrl(path).toString(QUrl::FullyEncoded)};
        if (m_system.callFileManager(method, uris))
            return true;
        // Without a file manager service, or when it refuses, the desktop opens the folder
        // instead, with no item selected.
        return m_system.openUrl(FolderUrl(path));
    }

    LauncherSystem m_system;
};

}  // namespace

LauncherSystem RealLauncherSystem() {
    LauncherSystem s;
    s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    s.callFileManager = [](const QString& method, const QStringList& uris) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return false;
        QDBusMessage call =
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                           QStringLiteral("/org/freedesktop/FileManager1"),
                                           QStringLiteral("org.freedesktop.FileManager1"), method);
        call << uris << QString();  // no startup notification id
        const QDBusMessage reply = bus.call(call, QDBus::Block, kFileManagerTimeoutMs);
        // An error reply and a time-out both come back as something other than a reply message,
        // and both count as failure.
        return reply.type() == QDBusMessage::ReplyMessage;
    };
    s.startDetached = [](const QString& program, const QStringList& args) {
        return QProcess::startDetached(program, args);
    };
    s.findProgram = [](const QString& program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    };
    s.runForOutput = [](const QString& program,
                        const QStringList& args) -> std::optional<QByteArray> {
        QProcess process;
        // Input and errors go to the null device, so the child never waits on our input and an
        // unread error pipe cannot fill up.
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, args, QIODevice::ReadOnly);
        // The deadline covers the whole run, so time spent starting the program also counts
        // against it.
        const QDeadlineTimer deadline(kRunTimeoutMs);
        if (!process.waitForStarted(kRunTimeoutMs))
            return std::nullopt;
        QByteArray out;
        // Read as it comes so a chatty program cannot fill memory.
        while (process.state() != QProcess::NotRunning) {
            // The size limit is checked before each read, so `out` can exceed it by one read's
            // worth before the program is killed.
            if (deadline.hasExpired() || out.size() > kMaxOutputBytes) {
                process.kill();
                process.waitForFinished(kRunTimeoutMs);
                return std::nullopt;
            }
            // Waiting at most 50 ms per turn keeps the deadline checked often, even when the
            // program writes nothing.
            process.waitForReadyRead(50);
            out += process.readAllStandardOutput();
        }
        // Collects whatever arrived between the last read and the exit.
        out += process.readAllStandardOutput();
        // A non-zero exit code or a crash discards the output, even when it is within the limit.
        if (out.size() > kMaxOutputBytes || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return std::nullopt;
        return out;
    };
    return s;
}

std::unique_ptr<Launcher> CreateLauncher(LauncherSystem system) {
    return std::make_unique<LinuxLauncher>(std::move(system));
}

std::unique_ptr<Launcher> CreateLauncher() {
    return CreateLauncher(RealLauncherSystem());
}

}  // namespace sonari
