#pragma once
// An HTTP client that answers from a table and records every request; it
// never opens a connection.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace sonari {

class FakeHttpClient final : public HttpClient {
  public:
    struct Request {
        std::string url;
        std::vector<HttpHeader> headers;
    };

    // The body for `url`; a URL without an answer throws HttpError.
    void SetAnswer(const std::string& url, std::string body);
    void SetError(const std::string& url, std::string message);

    std::string Get(const std::string& url, const std::vector<HttpHeader>& headers) override;
    void Abort() override {}

    std::vector<Request> Requests() const;

  private:
    mutable std::mutex m_mutex;  // Get may run on a worker thread
    std::map<std::string, std::string> m_answers;
    std::map<std::string, std::string> m_errors;
    std::vector<Request> m_requests;
};

}  // namespace sonari
