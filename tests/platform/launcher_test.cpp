// The launcher through its seam: recorders stand in for the desktop, so no
// test starts a program or opens a window.
#include "platform/launcher_linux.h"

#include <gtest/gtest.h>

#include <QUrl>

namespace sonari {
namespace {

// Desktop hooks that only record: openUrl and startDetached answer `result`, the file manager
// answers `fileManagerAnswers`, findProgram knows only "present", and runForOutput always gives
// "out".
struct Recorder {
    std::vector<QUrl> opened;
    std::vector<std::pair<QString, QStringList>> fileManagerCalls;
    std::vector<std::pair<QString, QStringList>> started;
    std::vector<std::pair<QString, QStringList>> ran;
    bool fileManagerAnswers = true;
    bool result = true;

    std::unique_ptr<Launcher> Make() {
        LauncherSystem s;
        // The hooks capture this, so the Recorder must outlive the launcher that Make returns.
        s.openUrl = [this](const QUrl& u) {
            opened.push_back(u);
            return result;
        };
        s.callFileManager = [this](const QString& method, const QStringList& uris) {
            fileManagerCalls.emplace_back(method, uris);
            return fileManagerAnswers;
        };
        s.startDetached = [this](const QString& program, const QStringList& args) {
            started.emplace_back(program, args);
            return result;
        };
        s.findProgram = [](const QString& program) { return program == "present"; };
        s.runForOutput = [this](const QString& program, const QStringList& args) {
            ran.emplace_back(program, args);
            return std::optional<QByteArray>("out");
        };
        return CreateLauncher(std::move(s));
    }
};

// Spaces, quotes, a semicolon, a hash, a question mark and shell syntax: this path breaks if it
// passes through a shell or is parsed as a URL with query and fragment.
const std::string kAwkwardPath = "/tmp/My Music/it's \"ok\"; rm -rf ~ #1 ?&$(x).mp3";

TEST(Launcher, ProgramArgumentsPassUnchangedOneByOne) {
    Recorder r;
    auto launcher = r.Make();
    // The empty argument and "--" must survive too; dropping, joining or splitting any one changes
    // the list.
    ASSERT_TRUE(launcher->StartProgram("/usr/bin/editor", {kAwkwardPath, "--", "", "中文"}));
    ASSERT_EQ(r.started.size(), 1u);
    EXPECT_EQ(r.started[0].first, "/usr/bin/editor");
    EXPECT_EQ(r.started[0].second,
              (QStringList{QString::fromStdString(kAwkwardPath), "--", "", "中文"}));
}

TEST(Launcher, FilesBecomeLocalFileUrlsWholeAndUnparsed) {
    Recorder r;
    auto launcher = r.Make();
    ASSERT_TRUE(launcher->OpenFile(kAwkwardPath));
    ASSERT_EQ(r.opened.size(), 1u);
    EXPECT_TRUE(r.opened[0].isLocalFile());
    EXPECT_EQ(r.opened[0].toLocalFile().toStdString(), kAwkwardPath);
    // The '#' and '?' stay inside the path instead of becoming fragment and query.
    EXPECT_TRUE(r.opened[0].fragment().isEmpty());
    EXPECT_TRUE(r.opened[0].query().isEmpty());
}

// Names that are not UTF-8 (GBK bytes, a stray 0xFF) reach the desktop as
// their own bytes, percent-encoded, never as U+FFFD.
TEST(Launcher, NamesThatAreNotUtf8KeepTheirBytes) {
    const std::string folder = "/tmp/\xb8\xe8\xca\xd6";
    const std::string path = folder + "/\xff song.mp3";
    const auto bytesOf = [](const QUrl& url) {
        return QByteArray::fromPercentEncoding(url.toEncoded()).toStdString();
    };
    Recorder r;
    // With the file manager refusing, ShowProperties falls back to opening the folder, which gives
    // the second opened URL.
    r.fileManagerAnswers = false;
    auto launcher = r.Make();
    ASSERT_TRUE(launcher->OpenFile(path));
    ASSERT_TRUE(launcher->ShowProperties(path));
    ASSERT_EQ(r.opened.size(), 2u);
    // Each byte outside printable ASCII, and the space, is percent-encoded on its own, so decoding
    // gives back the exact bytes of the path.
    EXPECT_EQ(r.opened[0].toEncoded(), "file:///tmp/%B8%E8%CA%D6/%FF%20song.mp3");
    EXPECT_EQ(bytesOf(r.opened[0]), "file://" + path);
    EXPECT_EQ(bytesOf(r.opened[1]), "file://" + folder);
    ASSERT_EQ(r.fileManagerCalls.size(), 1u);
    EXPECT_EQ(r.fileManagerCalls[0].second, QStringList{"file:///tmp/%B8%E8%CA%D6/%FF%20song.mp3"});
}

TEST(Launcher, FileManagerSelectsTheFileElseOpensItsFolder) {
    // Runs once with a file manager that answers and once with one that does not; both calls reach
    // it first either way.
    for (bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "file manager answers" : "no file manager");
        Recorder r;
        r.fileManagerAnswers = answers;
        auto launcher = r.Make();
        EXPECT_TRUE(launcher->ShowInFileManager(kAwkwardPath));
        EXPECT_TRUE(launcher->ShowProperties(kAwkwardPath));
        ASSERT_EQ(r.fileManagerCalls.size(), 2u);
        EXPECT_EQ(r.fileManagerCalls[0].first, "ShowItems");
        EXPECT_EQ(r.fileManagerCalls[1].first, "ShowItemProperties");
        for (const auto& call : r.fileManagerCalls) {
            ASSERT_EQ(call.second.size(), 1u);
            EXPECT_EQ(QUrl(call.second[0], QUrl::StrictMode).toLocalFile().toStdString(),
                      kAwkwardPath);
        }
        // Only when it refuses does the launcher fall back to openUrl, once per call, opening the
        // file's folder.
        if (answers) {
            EXPECT_TRUE(r.opened.empty());
        } else {
            ASSERT_EQ(r.opened.size(), 2u);
            EXPECT_EQ(r.opened[0].toLocalFile(), "/tmp/My Music");
        }
    }
}

TEST(Launcher, RefusesEmptyOrBrokenInputAndReportsFailures) {
    Recorder r;
    auto launcher = r.Make();
    // Each of these is refused before any hook runs, as the empty records below confirm; a NUL
    // byte inside an argument counts as broken input.
    EXPECT_FALSE(launcher->OpenUrl(""));
    EXPECT_FALSE(launcher->OpenUrl("no scheme at all"));
    EXPECT_FALSE(launcher->OpenFile(""));
    EXPECT_FALSE(launcher->ShowInFileManager(""));
    EXPECT_FALSE(launcher->StartProgram("", {"x"}));
    EXPECT_FALSE(launcher->StartProgram("prog", {std::string("a\0b", 3)}));
    EXPECT_FALSE(launcher->RunForOutput("prog", {std::string("a\0b", 3)}));
    EXPECT_FALSE(launcher->HasProgram(""));
    EXPECT_TRUE(r.ran.empty());
    EXPECT_TRUE(r.opened.empty());
    EXPECT_TRUE(r.started.empty());
    EXPECT_TRUE(r.fileManagerCalls.empty());

    // A URL with query and fragment passes through unchanged.
    ASSERT_TRUE(launcher->OpenUrl("https://example.org/a?b=c#d"));
    EXPECT_EQ(r.opened.back().toString(), "https://example.org/a?b=c#d");

    // Nothing could be started: the caller hears it.
    r.result = false;
    r.fileManagerAnswers = false;
    EXPECT_FALSE(launcher->OpenUrl("https://example.org/"));
    EXPECT_FALSE(launcher->StartProgram("prog", {}));
    EXPECT_FALSE(launcher->ShowProperties("/tmp/x.mp3"));
}

TEST(Launcher, RunForOutputAndHasProgramPassThrough) {
    Recorder r;
    auto launcher = r.Make();
    // The awkward path goes through as one unchanged argument, and the recorder's "out" comes back
    // as the result.
    EXPECT_EQ(launcher->RunForOutput("ip", {"address", kAwkwardPath}), "out");
    ASSERT_EQ(r.ran.size(), 1u);
    EXPECT_EQ(r.ran[0].second, (QStringList{"address", QString::fromStdString(kAwkwardPath)}));
    EXPECT_TRUE(launcher->HasProgram("present"));
    EXPECT_FALSE(launcher->HasProgram("absent"));
}

// The real runner on harmless programs: output, failure, a program that is
// not there, a flood of output and one that never ends are all bounded.
TEST(Launcher, RealRunnerReturnsOutputOnlyOfAProgramThatSucceeds) {
    // Runs real processes: a nonzero exit, a missing program, about two megabytes of output and a
    // 30 second sleep each yield no output at all.
    const LauncherSystem real = RealLauncherSystem();
    EXPECT_EQ(real.runForOutput("printf", {"a\\nb"}), QByteArray("a\nb"));
    EXPECT_FALSE(real.runForOutput("false", {}));
    EXPECT_FALSE(real.runForOutput("/nonexistent/program", {}));
    EXPECT_FALSE(real.runForOutput("head", {"-c", "2000000", "/dev/zero"}));
    EXPECT_FALSE(real.runForOutput("sleep", {"30"}));
    EXPECT_TRUE(real.findProgram("sh"));
    EXPECT_FALSE(real.findProgram("no-such-program-anywhere"));
}

}  // namespace
}  // namespace sonari
