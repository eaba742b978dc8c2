#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

// A tiny HTTP/1.1 server on 127.0.0.1 (a port the system picks) with scripted routes, for tests of the
// HTTP client. One thread serves every connection through poll(); each reply closes its connection.
// Paths match the request target without its query. An unscripted path answers 404.
class LoopbackHttpServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string target;
        Headers headers;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    std::string Url(std::string_view path) const { return BaseUrl() + std::string(path); }

    // Answers with `status` and `body` (plus `headers`, e.g. a Location for a redirect).
    void Reply(std::string path, int status, std::string body, Headers headers = {});
    // Reads the request and never answers; the connection stays open until the client gives up.
    void Stall(std::string path);
    // Sends the status line, headers promising `declaredLength` body bytes and `partialBody`, then closes.
    void CloseMidReply(std::string path, std::string partialBody, std::size_t declaredLength);

    std::size_t RequestCount(std::string_view path) const;
    std::vector<Request> Requests() const;

private:
    enum class RouteKind { Reply, Stall, CloseMidReply };
    struct Route {
        RouteKind kind = RouteKind::Reply;
        int status = 200;
        std::string body;
        Headers headers;
        std::size_t declaredLength = 0;
    };
    struct Connection;

    void Serve();
    void HandleRequest(Connection& connection, const std::string& head);

    int listenFd_ = -1;
    int wakeFd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route, std::less<>> routes_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace TestSupport
