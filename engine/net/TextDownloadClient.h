#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace Engine {

class HttpClient;

// How downloaded bytes become text. UTF-8 drops a leading byte-order mark and turns malformed sequences into
// U+FFFD; Latin-1 maps every byte to the code point of the same value. The text handed out is UTF-8.
enum class TextEncoding { Utf8, Latin1 };

struct TextDownloadResult {
    std::string text;   // decoded text; empty on error
    std::string error;  // empty on success; else what went wrong ("HTTP 404", a connection error, ...)
    HttpResult result = HttpResult::InProgress;
    long responseCode = 0;

    bool HasError() const { return !error.empty(); }
};

// A reusable asynchronous text download in the style of a web client: start a download, hear about its end
// through the attached completion handlers (run on the main thread, inside the HTTP client's poll). One
// download at a time per client. A handler detached before the end is not called; destroying the client
// abandons its download.
class TextDownloadClient {
public:
    using CompletedFn = std::function<void(TextDownloadClient& sender, const TextDownloadResult& result)>;

    // Downloads through the current runtime's HTTP client.
    TextDownloadClient();
    explicit TextDownloadClient(HttpClient& client);
    ~TextDownloadClient();
    TextDownloadClient(const TextDownloadClient&) = delete;
    TextDownloadClient& operator=(const TextDownloadClient&) = delete;

    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding Encoding() const { return encoding_; }
    // 0 or less: the HTTP client's default.
    void SetTimeoutSec(double sec) { timeoutSec_ = sec; }

    // Handlers run in the order they were added; the token removes one.
    int AddCompletedHandler(CompletedFn handler);
    void RemoveCompletedHandler(int token);

    // Starts downloading `url` (absolute, or relative to the HTTP client's base address). Throws
    // std::invalid_argument for an address that cannot be used and std::logic_error while a download runs.
    void DownloadStringAsync(const std::string& url);
    bool IsBusy() const;

    static std::string Decode(const std::string& bytes, TextEncoding encoding);

private:
    void OnCompleted(HttpRequest& request);
    HttpClient& Client() const;

    HttpClient* client_ = nullptr;
    TextEncoding encoding_ = TextEncoding::Utf8;
    double timeoutSec_ = 0.0;
    std::vector<std::pair<int, CompletedFn>> handlers_;
    int nextToken_ = 1;
    std::shared_ptr<HttpRequest> request_;
};

}  // namespace Engine
