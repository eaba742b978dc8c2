/*
 * Runs HTTP GET requests on curl's multi interface, so the caller does not wait for the answer.
 * Get resolves the address and Start hands a Transfer to curl; Poll then moves the data, lets
 * EndTransfer turn finished or expired transfers into results, and finally runs the completion
 * callbacks. Requests that fail before a transfer exists are queued in completed_ too, so a later
 * Poll delivers them in the same way. A client built from a Runtime is polled at the start of each
 * frame; one built from a clock function alone needs Poll called from outside.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/IClock.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

// The flag is static, so any number of clients share one global initialization.
void EnsureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// "%g" drops trailing zeros: 30.0 becomes "30" and 2.5 stays "2.5".
std::string FormatSeconds(double sec) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", sec);
    return buffer;
}

// Empty text counts as blank, since all_of is true for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Frees curl's URL handle and the strings it hands out on every path.
struct UrlHandle {
    CURLU* handle = curl_url();
    ~UrlHandle() { curl_url_cleanup(handle); }
};

struct CurlString {
    char* text = nullptr;
    ~CurlString() { curl_free(text); }
};

}  // namespace

// One running request. Curl keeps raw pointers to this object and its error buffer, so it lives
// behind a unique_ptr and keeps its address when the transfers_ vector grows.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    double startSec = 0.0;
    std::string body;
    // Copied at the start, so changing the client's maximum does not affect a running transfer.
    std::size_t limit = 0;
    // Curl reports an aborted write only as a general write error; this flag lets Poll name the
    // real cause.
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Checked before appending, so the body never grows past the limit. With a limit of 1000
        // and 900 bytes stored, 100 more are accepted and 101 abort the transfer.
        if (transfer->body.size() + bytes > transfer->limit) {
            transfer->tooLarge = true;
            return 0;  // any short count makes curl abort the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient(RealSecondsFn realSeconds) : realSeconds_(std::move(realSeconds)) {
    EnsureCurlGlobalInit();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        throw std::runtime_error("HttpClient: curl_multi_init failed");
    }
}

// The clock function and the frame hook use the runtime by reference, so the runtime has to
// outlive the client.
HttpClient::HttpClient(Runtime& runtime)
    : HttpClient(RealSecondsFn([&runtime] { return runtime.Clock().RealSeconds(); })) {
    runtime_ = &runtime;
    hookToken_ = runtime.Loop().AddHook(FramePhase::FrameBegin, [this] { Poll(); });
}

HttpClient& HttpClient::Instance() { return Runtime::Current().GetService<HttpClient>(); }

// Ends the running requests as "Request aborted" without calling callbacks: they are cleared
// first, also for requests that finished but were not delivered yet.
HttpClient::~HttpClient() {
    // The hook goes first because it captures `this`.
    if (runtime_ != nullptr) {
        runtime_->Loop().RemoveHook(hookToken_);
    }
    for (auto& transfer : transfers_) {
        curl_multi_remove_handle(Multi(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->request->onCompleted_ = nullptr;
        transfer->request->Finish(HttpResult::ConnectionError, 0, {}, "Request aborted");
    }
    transfers_.clear();
    for (auto& request : completed_) {
        request->onCompleted_ = nullptr;
    }
    completed_.clear();
    // Comes last, after the easy handles have been taken out and freed.
    curl_multi_cleanup(Multi(multi_));
}

void HttpClient::SetBaseAddress(std::string baseAddress) { baseAddress_ = std::move(baseAddress); }

// Without a clock function the time stays 0; Poll then skips its own expiry check and curl's
// timeout remains.
double HttpClient::Now() const { return realSeconds_ ? realSeconds_() : 0.0; }

// Produces the absolute address, or an error text with `resolved` left untouched. Without a base
// address a relative one is refused, because curl is given no flag that would let it guess a
// scheme.
bool HttpClient::ResolveUrl(std::string_view url, std::string& resolved, std::string& error) const {
    if (IsBlank(url)) {
        error = "Empty URL";
        return false;
    }
    UrlHandle handle;
    if (handle.handle == nullptr) {
        error = "Out of memory";
        return false;
    }
    if (!baseAddress_.empty()) {
        const CURLUcode code = curl_url_set(handle.handle, CURLUPART_URL, baseAddress_.c_str(), 0);
        if (code != CURLUE_OK) {
            error = "Invalid base address \"" + baseAddress_ + "\": " + curl_url_strerror(code);
            return false;
        }
    }
    // With a base already set, curl resolves a relative address against it as a browser would.
    const std::string text(url);
    const CURLUcode code = curl_url_set(handle.handle, CURLUPART_URL, text.c_str(), 0);
    if (code != CURLUE_OK) {
        error = "Invalid URL \"" + text + "\": " + curl_url_strerror(code);
        return false;
    }
    CurlString scheme;
    // Tested after resolving, since an absolute `url` replaces the scheme of the base address.
    if (curl_url_get(handle.handle, CURLUPART_SCHEME, &scheme.text, 0) != CURLUE_OK ||
        (std::string_view(scheme.text) != "http" && std::string_view(scheme.text) != "https")) {
        error = "Unsupported URL \"" + text + "\": only http and https are allowed";
        return false;
    }
    CurlString full;
    if (curl_url_get(handle.handle, CURLUPART_URL, &full.text, 0) != CURLUE_OK) {
        error = "Invalid URL \"" + text + "\"";
        return false;
    }
    resolved = full.text;
    return true;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url, HttpRequest::CompletedFn onCompleted,
                                             HttpRequestOptions options) {
    // Zero and negative timeouts mean the client's default.
    const double timeoutSec = options.timeoutSec > 0.0 ? options.timeoutSec : defaultTimeoutSec_;
    std::string resolved;
    std::string error;
    if (!ResolveUrl(url, resolved, error)) {
        // A refused address still yields a finished request object, carrying the address as the
        // caller wrote it, so callers need no null check.
        auto request = std::make_shared<HttpRequest>(HttpRequest::PassKey{}, this, std::string(url), timeoutSec,
                                                     std::move(onCompleted));
        request->Finish(HttpResult::ConnectionError, 0, {}, std::move(error));
        completed_.push_back(request);
        return request;
    }
    auto request = std::make_shared<HttpRequest>(HttpRequest::PassKey{}, this, std::move(resolved), timeoutSec,
                                                 std::move(onCompleted));
    Start(request);
    return request;
}

void HttpClient::Start(const std::shared_ptr<HttpRequest>& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        request->Finish(HttpResult::ConnectionError, 0, {}, "Could not create a transfer");
        completed_.push_back(request);
        return;
    }
    transfer->request = request;
    transfer->startSec = Now();
    transfer->limit = maxResponseBytes_;

    CURL* easy = transfer->easy;
    // Curl takes 0 as no timeout at all, so the value is rounded up and held at 1 or more: 0.0004
    // s gives 1 ms, 2.5 s gives 2500 ms.
    const long timeoutMs = std::max(1L, static_cast<long>(std::ceil(request->TimeoutSec() * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets come from the server and do not pass through ResolveUrl, so the scheme rule
    // is repeated here.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects_);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Stops a response whose announced length is too large; OnWrite covers those that announce
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxResponseBytes_));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // Lets Poll get from a finished curl handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        // Transfer has no destructor of its own, so the handle must be freed by hand on this path.
        curl_easy_cleanup(easy);
        request->Finish(HttpResult::ConnectionError, 0, {}, "Could not start the transfer");
        completed_.push_back(request);
        return;
    }
    transfers_.push_back(std::move(transfer));
}

// Moves a transfer from transfers_ to completed_. The request is finished here, while its callback
// waits for RunCallbacks.
void HttpClient::EndTransfer(Transfer& transfer, HttpResult result, long responseCode, std::string error) {
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
    // The request and body are moved out first because erasing the vector element destroys the
    // Transfer.
    std::shared_ptr<HttpRequest> request = std::move(transfer.request);
    // A partial body from a timeout or broken connection is dropped; an HTTP error such as 404
    // keeps its body.
    std::string body = result == HttpResult::Success || result == HttpResult::ProtocolError ? std::move(transfer.body)
                                                                                              : std::string();
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t.get() == &transfer; });
    if (it != transfers_.end()) {
        transfers_.erase(it);  // `transfer` is gone from here on
    }
    request->Finish(result, responseCode, std::move(body), std::move(error));
    completed_.push_back(std::move(request));
}

// Does nothing for a request that is no longer running. An aborted request is not put into
// completed_, so RunCallbacks will not call its callback.
void HttpClient::Abort(HttpRequest& request) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t->request.get() == &request; });
    if (it == transfers_.end()) {
        return;
    }
    Transfer& transfer = **it;
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    // Keeps the request alive until Finish has run even when the caller held the last other reference.
    std::shared_ptr<HttpRequest> keep = std::move(transfer.request);
    transfers_.erase(it);
    keep->Finish(HttpResult::ConnectionError, 0, {}, "Request aborted");
}

void HttpClient::Poll() {
    // A callback that calls Poll returns here at once instead of starting a nested round.
    if (polling_) {
        return;
    }
    polling_ = true;
    // Clears the flag on every way out, including an exception.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);

        int left = 0;
        // One perform step can finish several transfers, so the queue is read until it is empty.
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // The message dies with its handle: copy what is needed first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            char* privateData = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
            auto* transfer = reinterpret_cast<Transfer*>(privateData);
            if (transfer == nullptr) {
                continue;
            }
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);

            // Must precede the general error branch, which would otherwise report the aborted
            // write with curl's own text.
            if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                EndTransfer(*transfer, HttpResult::ConnectionError, status,
                            "Response larger than " + std::to_string(transfer->limit) + " bytes");
            } else if (code == CURLE_OPERATION_TIMEDOUT) {
                EndTransfer(*transfer, HttpResult::TimedOut, status,
                            "Request timed out after " + FormatSeconds(transfer->request->TimeoutSec()) + " s");
            } else if (code != CURLE_OK) {
                // Curl's buffer has the more detailed message but may be left empty, hence the
                // fallback to the code's text.
                std::string error = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
                EndTransfer(*transfer, HttpResult::ConnectionError, status, std::move(error));
            } else if (status >= 200 && status < 300) {
                EndTransfer(*transfer, HttpResult::Success, status, {});
            } else {
                // With redirects followed by curl, what arrives here is the final status outside
                // 200 to 299, for example "HTTP 404".
                EndTransfer(*transfer, HttpResult::ProtocolError, status, "HTTP " + std::to_string(status));
            }
        }

        // A second timeout, measured on the client's clock beside curl's own; whichever ends first
        // counts. A request started at 10 with a timeout of 5 expires once the clock reads 15.
        if (realSeconds_) {
            const double now = Now();
            // Collected first, because EndTransfer erases from transfers_ and would break the loop
            // over it.
            std::vector<Transfer*> expired;
            for (const auto& transfer : transfers_) {
                if (now - transfer->startSec >= transfer->request->TimeoutSec()) {
                    expired.push_back(transfer.get());
                }
            }
            for (Transfer* transfer : expired) {
                long status = 0;
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
                EndTransfer(*transfer, HttpResult::TimedOut, status,
                            "Request timed out after " + FormatSeconds(transfer->request->TimeoutSec()) + " s");
            }
        }
    }
    // Runs even with no transfers left, since requests refused in Get wait only in completed_.
    RunCallbacks();
}

void HttpClient::RunCallbacks() {
    if (completed_.empty()) {
        return;
    }
    // Requests that end while the callbacks run (a callback starting a request with a bad address) wait for
    // the next poll, so one poll never loops on its own output.
    std::vector<std::shared_ptr<HttpRequest>> ready;
    ready.swap(completed_);
    for (auto& request : ready) {
        // Taken out of the request, so it runs at most once and what it captured is released after
        // the call. The member is then set to null because a moved-from std::function has no
        // specified content.
        HttpRequest::CompletedFn callback = std::move(request->onCompleted_);
        request->onCompleted_ = nullptr;
        if (!callback) {
            continue;
        }
        // An exception is logged and stops here, so the remaining requests still get their
        // callbacks.
        try {
            callback(*request);
        } catch (const std::exception& e) {
            Log::Exception("HttpClient: completion callback for " + request->Url() + " threw: " + e.what());
        } catch (...) {
            Log::Exception("HttpClient: completion callback for " + request->Url() + " threw");
        }
    }
}

// Only waits, returning early when a socket becomes active; results and callbacks still need a
// Poll afterwards. A negative wait is treated as 0.
void HttpClient::WaitForActivity(int maxWaitMs) {
    if (transfers_.empty()) {
        return;
    }
    int ready = 0;
    curl_multi_poll(Multi(multi_), nullptr, 0, std::max(0, maxWaitMs), &ready);
}

}  // namespace Engine
