// HttpClient over libcurl: one easy handle per request, so requests on
// different threads share nothing but the cookie jar, which is copied in and
// out under a mutex (never held during a transfer).
#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "platform/http_client.h"

namespace sonari {

namespace {

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using List = std::unique_ptr<curl_slist, ListDeleter>;

// Per-request state that both callbacks reach through their user pointer; it lives on Get's stack
// for the whole of curl_easy_perform.
struct Transfer {
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    const std::atomic<bool>* aborted = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Compared as remaining room so the sum cannot overflow: with maxBody 1024 and 1000 bytes
    // held, a 30-byte chunk exceeds the 24 left and the request fails.
    if (n > t->maxBody - t->body.size()) {
        t->tooLarge = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, so Abort
    // also reaches a request already in flight the next time libcurl reports progress.
    return static_cast<Transfer*>(user)->aborted->load() ? 1 : 0;
}

class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(HttpLimits limits) : m_limits(limits) {
        static std::once_flag once;
        // curl_global_init is not thread-safe, so it runs once per process however many clients
        // are created.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    std::string Get(const std::string& url, const std::vector<HttpHeader>& headers) override {
        // Requests after Abort fail before any handle is made.
        if (m_aborted)
            throw HttpError(kHttpCancelled);
        Easy easy(curl_easy_init());
        if (!easy)
            throw HttpError("网络请求无法开始");
        CURL* h = easy.get();

        List list;
        for (const HttpHeader& header : headers) {
            const std::string line = header.name + ": " + header.value;
            curl_slist* grown = curl_slist_append(list.get(), line.c_str());
            // If an append fails, the list built so far is still owned by `list` and is freed as
            // the exception unwinds.
            if (!grown)
                throw HttpError("网络请求无法开始");
            // `grown` is the same list, now one longer: hand ownership over.
            (void)list.release();
            list.reset(grown);
        }

        Transfer transfer;
        transfer.maxBody = m_limits.maxBodyBytes;
        transfer.aborted = &m_aborted;
        // On failure libcurl writes its own message here; Describe prefers it to the generic text
        // for the code.
        char error[CURL_ERROR_SIZE] = {};

        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        // Only plain and TLS HTTP are allowed, whatever scheme the URL names.
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // timeouts without SIGALRM, on any thread
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(m_limits.connectTimeout.count()));
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.totalTimeout.count()));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, list.get());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
        // Progress reporting is off by default; it has to be on for OnProgress, and so for Abort,
        // to take effect.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
        // The empty file name starts the cookie engine without reading any file, so the lines
        // loaded next are the only cookies the handle starts with.
        curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");  // cookie engine on, no file
        LoadCookies(h);

        const CURLcode rc = curl_easy_perform(h);
        // Cookies are saved before the result is checked, so those set by a failed or non-200
        // answer are still kept.
        SaveCookies(h);
        if (rc != CURLE_OK)
            throw HttpError(Describe(rc, error, transfer, url));
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        if (status != 200) {
            throw HttpError("服务器返回错误（HTTP " + std::to_string(status) + "）：" + url);
        }
        return std::move(transfer.body);
    }

    void Abort() override { m_aborted = true; }

  private:
    std::string Describe(CURLcode rc, const char* error, const Transfer& transfer,
                         const std::string& url) const {
        // A size overrun is reported first because OnBody's refusal comes back as a plain write
        // error code.
        if (transfer.tooLarge) {
            return "服务器的回答超过 " + std::to_string(m_limits.maxBodyBytes / 1024) +
                   " KB，已放弃：" + url;
        }
        if (rc == CURLE_OPERATION_TIMEDOUT)
            return "网络请求超时：" + url;
        if (rc == CURLE_ABORTED_BY_CALLBACK)
            return "网络请求已取消";
        const std::string detail = error[0] != '\0' ? error : curl_easy_strerror(rc);
        return "网络请求失败（" + detail + "）：" + url;
    }

    // Feeds each stored line to the handle as one CURLOPT_COOKIELIST call, under the mutex so that
    // a concurrent SaveCookies cannot replace the vector mid-loop.
    void LoadCookies(CURL* h) {
        std::lock_guard lock(m_cookieMutex);
        for (const std::string& line : m_cookies)
            curl_easy_setopt(h, CURLOPT_COOKIELIST, line.c_str());
    }

    // Replaces the shared jar with this handle's whole list, so when requests run in parallel the
    // one that finishes last decides the jar.
    void SaveCookies(CURL* h) {
        curl_slist* raw = nullptr;
        if (curl_easy_getinfo(h, CURLINFO_COOKIELIST, &raw) != CURLE_OK)
            return;
        List cookies(raw);
        std::vector<std::string> lines;
        for (curl_slist* item = cookies.get(); item; item = item->next)
            lines.emplace_back(item->data);
        std::lock_guard lock(m_cookieMutex);
        m_cookies = std::move(lines);
    }

    const HttpLimits m_limits;
    std::atomic<bool> m_aborted{false};
    std::mutex m_cookieMutex;            // guards m_cookies
    std::vector<std::string> m_cookies;  // Netscape cookie-file lines
};

}  // namespace

}  // namespace sonari

// The entry point of libsonari_curl.so.
extern "C" __attribute__((visibility("default"))) sonari::HttpClient* SONARI_HTTP_ENTRY(
    const sonari::HttpLimits* limits) {
    // The caller owns the returned client; the limits are copied, so the pointer only needs to be
    // valid during the call.
    return new sonari::CurlHttpClient(*limits);
}
