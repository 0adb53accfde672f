/*
 * Fetches a JSON document with libcurl and turns its string members into configuration values.
 * RequestValues starts one thread per request, and that thread passes the result of Get to the
 * reply. Get keeps no state of its own and reports a failed request as a FetchResponse with a
 * reason. Threads gather in workers_ under workersMutex_ until the destructor joins them, so
 * destruction can wait as long as a running request takes.
 */
#include "platform/desktop/HttpRemoteConfig.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"

namespace platform::desktop {
namespace {

// curl_global_init must come before other curl use, and older libcurl does not allow it from
// several threads at once; call_once covers both the constructor and direct calls of the static
// Get.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Body {
    std::string text;
    std::size_t limit;
    bool tooLarge = false;
};

// Curl may call this many times for one body. The check comes before the append, so the text never
// grows past the limit: with 262,144 bytes allowed and 262,000 held, a chunk of 144 goes in and
// one of 145 stops the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    size_t n = size * count;
    if (body->text.size() + n > body->limit) {
        body->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    body->text.append(data, n);
    return n;
}

bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url, Limits limits, UtcClock clock)
    : RemoteConfigBase(std::move(clock)), url_(std::move(url)), limits_(limits) {
    InitCurlOnce();
}

HttpRemoteConfig::~HttpRemoteConfig() {
    std::lock_guard lock(workersMutex_);
    for (auto& w : workers_)
        if (w.joinable()) w.join();
}

std::string HttpRemoteConfig::DescribeOptions() const {
    // The address comes from the settings and is logged at every start: never whole when it is long.
    return "remote configuration over HTTP: " +
           (url_.empty() ? std::string("no address set") : engine::LogExcerpt(url_)) + ", time-out " +
           std::to_string(limits_.totalTimeout.count()) + " ms";
}

FetchResponse HttpRemoteConfig::Get(const std::string& url, const Limits& limits) {
    if (url.empty()) return FetchResponse::Failure("no remote configuration address is set");
    if (!IsWebAddress(url)) return FetchResponse::Failure("the remote configuration address is not http or https");
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return FetchResponse::Failure("the HTTP client could not start");
    Body body{{}, limits.maxBodyBytes};
    char error[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Keeps curl from using signals for time-outs: they are process-wide and do not suit worker
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "gearloft");
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Tested before rc, because the refused chunk also ends the transfer with a write error, which
    // would hide the real reason.
    if (body.tooLarge)
        return FetchResponse::Failure("the remote configuration document is too large (more than " +
                                      std::to_string(limits.maxBodyBytes) + " bytes)");
    if (rc != CURLE_OK) {
        const std::string cause = error[0] ? error : curl_easy_strerror(rc);
        if (rc == CURLE_OPERATION_TIMEDOUT) return FetchResponse::Failure("the request timed out: " + cause);
        return FetchResponse::Failure("the request failed: " + cause);
    }
    // With redirects followed, this is the last response's status; other success codes such as 204
    // count as failures too.
    if (status != 200) return FetchResponse::Failure("the server answered HTTP " + std::to_string(status));
    try {
        std::map<std::string, std::string> members =
            json::ReadStringMembers(body.text, "the remote configuration document");
        return FetchResponse::Success(ConfigValues(members.begin(), members.end()));
    } catch (const engine::FormatException& e) {
        // Not JSON, not an object, or beyond the depth and size limits: the reason says which.
        return FetchResponse::Failure(std::string("the remote configuration document cannot be read: ") +
                                      e.what());
    }
}

void HttpRemoteConfig::RequestValues(FetchReply reply) {
    if (url_.empty()) {
        reply(FetchResponse::Failure("no remote configuration address is set"));
        return;
    }
    std::lock_guard lock(workersMutex_);
    // The thread works on its own copies of url_ and limits_, so it reads no member of this
    // object.
    workers_.emplace_back([url = url_, limits = limits_, reply = std::move(reply)]() mutable {
        reply(Get(url, limits));
    });
}

}  // namespace platform::desktop
