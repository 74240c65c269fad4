// The client the program gets: a stand-in that loads the libcurl module at
// the first request and hands every request to the client made there.

#include <memory>
#include <mutex>

#include "platform/http_client.h"
#include "platform/module_loader.h"

namespace sonari {
namespace {

constexpr const char* kModuleName = "libsonari_curl.so";

class LoadOnUseHttpClient final : public HttpClient {
  public:
    explicit LoadOnUseHttpClient(HttpLimits limits) : m_limits(limits) {}

    std::string Get(const std::string& url, const std::vector<HttpHeader>& headers) override {
        return Client().Get(url, headers);
    }

    void Abort() override {
        std::lock_guard lock(m_mutex);
        m_aborted = true;
        if (m_client)
            m_client->Abort();
    }

  private:
    HttpClient& Client() {
        std::lock_guard lock(m_mutex);
        if (m_client)
            return *m_client;
        if (m_aborted)
            throw HttpError(kHttpCancelled);
        std::string reason;
        void* entry = LoadModuleEntry(kModuleName, kHttpEntryName, reason);
        if (!entry)
            throw HttpError("网络组件无法载入（" + reason + "）");
        m_client.reset(reinterpret_cast<NewHttpClientFunction>(entry)(&m_limits));
        return *m_client;
    }

    const HttpLimits m_limits;
    std::mutex m_mutex;  // guards m_client and m_aborted
    std::unique_ptr<HttpClient> m_client;
    bool m_aborted = false;
};

}  // namespace

std::unique_ptr<HttpClient> CreateHttpClient(HttpLimits limits) {
    return std::make_unique<LoadOnUseHttpClient>(limits);
}

}  // namespace sonari
