#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"

namespace Engine {

std::string_view HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::TimedOut: return "TimedOut";
    }
    return "Unknown";
}

HttpRequest::HttpRequest(PassKey, HttpClient* client, std::string url, double timeoutSec, CompletedFn onCompleted)
    : client_(client), url_(std::move(url)), timeoutSec_(timeoutSec), onCompleted_(std::move(onCompleted)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Abort() {
    // Dropped first: a finished request whose callback is still queued must not call back a caller that
    // has just let go of it.
    onCompleted_ = nullptr;
    if (client_ != nullptr && !IsDone()) {
        client_->Abort(*this);
    }
}

void HttpRequest::Finish(HttpResult result, long responseCode, std::string text, std::string error) {
    result_ = result;
    responseCode_ = responseCode;
    text_ = std::move(text);
    error_ = std::move(error);
    client_ = nullptr;
}

}  // namespace Engine
