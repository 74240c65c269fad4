#pragma once
// A blocking HTTP/1.1 GET that returns the answer's body or throws. Safe to
// call from any thread; one client may run several requests at once.

#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/module_loader.h"

namespace sonari {

// A failed request (no connection, a time-out, a status other than 200, an
// answer over the size limit). The message is for the user.
class HttpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpLimits {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    std::size_t maxBodyBytes = std::size_t{1024} * 1024;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // GET `url` with these request headers. Redirects are not followed (a
    // redirect is a status other than 200). Cookies the server sets are
    // kept by the client and sent with its later requests.
    virtual std::string Get(const std::string& url, const std::vector<HttpHeader>& headers) = 0;

    // Ends every request in flight with an HttpError; later requests fail at
    // once. For shutting down without waiting out a slow server.
    virtual void Abort() = 0;
};

// The real client. Its libraries (libcurl and the TLS stack behind it) are
// loaded with the first request, not at start.
std::unique_ptr<HttpClient> CreateHttpClient(HttpLimits limits = {});

// What a request after Abort() throws.
inline constexpr const char* kHttpCancelled = "网络请求已取消";

// The libcurl module's one entry point: a new client, owned by the caller.
#define SONARI_HTTP_ENTRY sonari_new_http_client
inline constexpr const char* kHttpEntryName = SONARI_ENTRY_NAME(SONARI_HTTP_ENTRY);
using NewHttpClientFunction = HttpClient* (*)(const HttpLimits* limits);

}  // namespace sonari
