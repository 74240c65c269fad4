// The curl client against the test lyrics server on 127.0.0.1.
#include "platform/http_client.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/lyrics_test_server.h"
#include "support/temp_dir.h"

namespace sonari {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public ::testing::Test {
  protected:
    std::string SearchUrl() const {
        return "http://" + server.Host() + "/dll/lyricsvr.dll?sh?Artist=&Title=6100&Flags=0";
    }
    void SetMode(const std::string& search) {
        CreateHttpClient()->Get(server.ModeUrl(search, "ok"), {});
    }
    // The message of the HttpError that `client` raises for the search.
    std::string ErrorOf(HttpClient& client) {
        try {
            client.Get(SearchUrl(), {});
        } catch (const HttpError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    test::TempDir dir;
    test::LyricsTestServer server{dir.path().string()};
};

TEST_F(HttpClientTest, SendsHeadersAndKeepsCookies) {
    dir.Write("Ann - abc.lrc", "[00:01.00]x\n");
    auto client = CreateHttpClient();
    const std::vector<HttpHeader> headers = {{"Accept", "text/html, */*"},
                                             {"User-Agent", "Test Agent/1.0"}};
    const std::string body = client->Get(SearchUrl(), headers);
    EXPECT_NE(body.find("<lrc id=\"1000\" artist=\"Ann\" title=\"abc\"></lrc>"), std::string::npos);
    client->Get(SearchUrl(), headers);
    const std::string log = server.Log();
    EXPECT_NE(log.find("ua=Test Agent/1.0 accept=text/html, */* cookie=None"), std::string::npos);
    // The cookie the first answer set comes back with the second request.
    EXPECT_NE(log.find("cookie=session=abc123"), std::string::npos);
}

TEST_F(HttpClientTest, FailuresAreErrorsWithReadableMessages) {
    struct Case {
        const char* mode;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"status500", "HTTP 500"}, {"redirect", "HTTP 302"},  // not followed, so no loop
        {"huge", "超过 1024 KB"},  {"silent", "超时"},       {"trickle", "超时"},
    };
    HttpLimits limits;
    limits.totalTimeout = 1500ms;  // the default's 15 s would only slow the test
    auto client = CreateHttpClient(limits);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetMode(c.mode);
        EXPECT_NE(ErrorOf(*client).find(c.message), std::string::npos);
    }
    // One request per redirect: the client did not follow it.
    const std::string log = server.Log();
    std::size_t redirects = 0;
    for (std::size_t at = log.find("mode=redirect"); at != std::string::npos;
         at = log.find("mode=redirect", at + 1)) {
        ++redirects;
    }
    EXPECT_EQ(redirects, 1u);
}

TEST_F(HttpClientTest, NoServerIsAnError) {
    auto client = CreateHttpClient();
    try {
        // Port 9 (discard) is not served on the test machine's loopback.
        client->Get("http://127.0.0.1:9/x", {});
        FAIL() << "no error";
    } catch (const HttpError& e) {
        EXPECT_NE(std::string(e.what()).find("网络请求失败"), std::string::npos) << e.what();
    }
    EXPECT_THROW(client->Get("file:///etc/passwd", {}), HttpError);
}

TEST_F(HttpClientTest, AbortEndsARequestInFlight) {
    SetMode("silent");
    HttpLimits limits;
    limits.totalTimeout = 60s;
    auto client = CreateHttpClient(limits);
    std::string message;
    std::thread worker([&] { message = ErrorOf(*client); });
    std::this_thread::sleep_for(300ms);
    client->Abort();
    worker.join();
    EXPECT_EQ(message, "网络请求已取消");
    EXPECT_THROW(client->Get(SearchUrl(), {}), HttpError);
}

// The client loads libcurl with its first request; one aborted before that
// must refuse as a loaded one does, not load and then send.
TEST_F(HttpClientTest, AbortBeforeTheFirstRequestRefusesIt) {
    auto client = CreateHttpClient();
    client->Abort();
    EXPECT_EQ(ErrorOf(*client), "网络请求已取消");
    EXPECT_EQ(server.Log().find("Title=6100"), std::string::npos);
}

}  // namespace
}  // namespace sonari
