#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class HttpClient;

// How a request ended. Non-2xx status codes are ProtocolError (the code stays readable); failures below
// HTTP (refused, reset, malformed reply, response too large, bad address) are ConnectionError.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, TimedOut };

std::string_view HttpResultName(HttpResult result);

// Per-request settings. A time-out of 0 or less takes the client's default.
struct HttpRequestOptions {
    double timeoutSec = 0.0;
};

// One GET request, shared between the caller and the client while it runs. Poll IsDone() from a routine or
// pass a completion callback to HttpClient::Get. Everything is read and changed on the main thread only.
class HttpRequest {
    struct PassKey {};

public:
    using CompletedFn = std::function<void(HttpRequest& request)>;

    HttpRequest(PassKey, HttpClient* client, std::string url, double timeoutSec, CompletedFn onCompleted);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // The absolute address actually requested (relative paths are resolved against the base address).
    const std::string& Url() const { return url_; }
    double TimeoutSec() const { return timeoutSec_; }

    bool IsDone() const { return result_ != HttpResult::InProgress; }
    HttpResult Result() const { return result_; }
    // The status code of the last response received (after redirects); 0 when none arrived.
    long ResponseCode() const { return responseCode_; }
    // The response body as received (also for ProtocolError; empty for the other failures).
    const std::string& Text() const { return text_; }
    // Empty on success; otherwise what went wrong, for logs.
    const std::string& Error() const { return error_; }

    // Stops a running request at once: it ends as ConnectionError "Request aborted" and its completion
    // callback is dropped, never run. A finished request keeps its result; a callback of it still waiting
    // for the next poll is dropped all the same, so whoever aborts is never called back.
    void Abort();

private:
    friend class HttpClient;

    void Finish(HttpResult result, long responseCode, std::string text, std::string error);

    HttpClient* client_;  // null once the request no longer runs in a client
    std::string url_;
    double timeoutSec_;
    CompletedFn onCompleted_;
    HttpResult result_ = HttpResult::InProgress;
    long responseCode_ = 0;
    std::string text_;
    std::string error_;
};

}  // namespace Engine
