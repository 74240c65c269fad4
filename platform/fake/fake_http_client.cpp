/*
 * FakeHttpClient methods: SetAnswer and SetError fill per-URL tables, and Get records each request
 * before looking it up. One mutex guards the tables and the records, so a test thread can script
 * answers and read requests while Get runs on a worker.
 */
#include "platform/fake/fake_http_client.h"

namespace sonari {

void FakeHttpClient::SetAnswer(const std::string& url, std::string body) {
    std::lock_guard lock(m_mutex);
    m_answers[url] = std::move(body);
}

void FakeHttpClient::SetError(const std::string& url, std::string message) {
    std::lock_guard lock(m_mutex);
    m_errors[url] = std::move(message);
}

std::string FakeHttpClient::Get(const std::string& url, const std::vector<HttpHeader>& headers) {
    std::lock_guard lock(m_mutex);
    // The request is recorded before the lookup, so failed requests are listed too.
    m_requests.push_back({url, headers});
    // Errors are checked first: a URL with both an error and an answer throws.
    if (auto it = m_errors.find(url); it != m_errors.end())
        throw HttpError(it->second);
    if (auto it = m_answers.find(url); it != m_answers.end())
        return it->second;
    throw HttpError("无法连接：" + url);
}

// Returns a copy made under the lock, so callers can read it while Get keeps appending.
std::vector<FakeHttpClient::Request> FakeHttpClient::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

}  // namespace sonari
