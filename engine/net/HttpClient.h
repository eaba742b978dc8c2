#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace Engine {

class Runtime;

// GET requests on libcurl's multi interface, stepped without blocking and without a thread of our own: the
// runtime's client polls itself from the frame loop's FrameBegin hook; a stand-alone client is stepped by
// calling Poll(). Completion callbacks run on the main thread, inside the poll that sees the request end.
//
// Time-outs are enforced twice. curl's own CURLOPT_TIMEOUT_MS bounds every transfer in wall-clock time, so
// a stalled server never holds a connection forever; and each poll compares the request's age on the
// client's real-time source (the runtime's clock: virtual in tests and headless sessions) with its time-out,
// so a stalled reply times out deterministically when the virtual clock passes it.
//
// TLS peer and host verification are always on. Redirects are followed up to a limit; only http and https
// are allowed, also as redirect targets. Responses larger than the size limit fail.
class HttpClient {
public:
    static constexpr double kDefaultTimeoutSec = 60.0;
    static constexpr std::size_t kDefaultMaxResponseBytes = 8u * 1024u * 1024u;
    static constexpr long kDefaultMaxRedirects = 8;

    using RealSecondsFn = std::function<double()>;

    // The runtime's client: polled every frame from FrameBegin; time-outs read the runtime's clock.
    explicit HttpClient(Runtime& runtime);
    // A stand-alone client stepped by Poll(); `realSeconds` is its monotonic time source (none: only
    // curl's wall-clock time-out applies).
    explicit HttpClient(RealSecondsFn realSeconds);
    // Aborts every running request; their callbacks are dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The current runtime's client (made on first use).
    static HttpClient& Instance();

    // Relative addresses ("/getconfig/pubvendors", "texts/terms.md") are resolved against this absolute
    // http(s) address by the usual URL rules; absolute addresses ignore it. Empty: no base.
    void SetBaseAddress(std::string baseAddress);
    const std::string& BaseAddress() const { return baseAddress_; }

    // Resolves `url` as Get would. Returns false and fills `error` when it is not a usable http(s) address.
    bool ResolveUrl(std::string_view url, std::string& resolved, std::string& error) const;

    // Starts a GET. Never throws and never blocks: an address that cannot be resolved gives a request that is
    // already done (ConnectionError); its callback, like every other, runs in the next poll. The callback
    // runs exactly once, unless the request is aborted first.
    std::shared_ptr<HttpRequest> Get(std::string_view url, HttpRequest::CompletedFn onCompleted = {},
                                     HttpRequestOptions options = {});

    // Advances every transfer without blocking, ends the finished and timed-out ones and runs their
    // callbacks. A nested call from inside a callback returns at once.
    void Poll();

    // Blocks for at most `maxWaitMs` until a transfer's socket is ready (or returns at once with nothing
    // running). For tests and tools that pump a client in a loop; never called from the frame loop.
    void WaitForActivity(int maxWaitMs);

    // Requests started and not yet ended.
    std::size_t ActiveCount() const { return transfers_.size(); }

    void SetDefaultTimeoutSec(double sec) { defaultTimeoutSec_ = sec > 0.0 ? sec : kDefaultTimeoutSec; }
    double DefaultTimeoutSec() const { return defaultTimeoutSec_; }
    void SetMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }
    std::size_t MaxResponseBytes() const { return maxResponseBytes_; }
    void SetMaxRedirects(long count) { maxRedirects_ = count < 0 ? 0 : count; }
    long MaxRedirects() const { return maxRedirects_; }

private:
    friend class HttpRequest;
    struct Transfer;

    double Now() const;
    void Start(const std::shared_ptr<HttpRequest>& request);
    void EndTransfer(Transfer& transfer, HttpResult result, long responseCode, std::string error);
    void Abort(HttpRequest& request);
    void RunCallbacks();

    Runtime* runtime_ = nullptr;
    int hookToken_ = 0;
    RealSecondsFn realSeconds_;
    void* multi_ = nullptr;  // CURLM*
    std::string baseAddress_;
    double defaultTimeoutSec_ = kDefaultTimeoutSec;
    std::size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    long maxRedirects_ = kDefaultMaxRedirects;
    std::vector<std::unique_ptr<Transfer>> transfers_;      // running, in start order
    std::vector<std::shared_ptr<HttpRequest>> completed_;   // ended, callbacks not yet run
    bool polling_ = false;
};

}  // namespace Engine
