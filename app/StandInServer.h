#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class HttpClient;
}

namespace App {

// The headless session's stand-in for the web hosts the game asks (the consent area check, the privacy
// texts): a tiny HTTP/1.1 server on 127.0.0.1 with fixed answers by path, stepped by the session on the main
// thread (no thread of its own). Settle() serves until the HTTP client's running requests have ended, so an
// answer always arrives in the frame after its request, whatever the machine's speed: runs stay repeatable.
// An unknown path answers 404; each answer closes its connection.
class StandInServer {
public:
    // Longest wall-clock wait of one Settle() for a request that does not come to this server.
    static constexpr int kIdleGiveUpMs = 50;
    static constexpr int kSettleLimitMs = 2000;
    static constexpr std::size_t kMaxRequestBytes = 16 * 1024;

    // Path ("/getconfig/pubvendors") to answer body.
    explicit StandInServer(std::map<std::string, std::string> answers);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // False when no socket could be opened (logged); the server then answers nothing.
    bool Listening() const { return listenFd_ >= 0; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    // One non-blocking pass: accepts, reads and answers what is ready. True when it did anything.
    bool Serve(int waitMs = 0);
    // Serves and polls `client` until none of its requests runs, or until nothing reaches this server for
    // kIdleGiveUpMs (the rest go elsewhere), or kSettleLimitMs in all.
    void Settle(Engine::HttpClient& client);

    // Paths asked so far, in order.
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    struct Connection {
        int fd = -1;
        std::string input;
        std::string output;
        std::size_t sent = 0;
        bool answered = false;
    };

    void Answer(Connection& connection);

    std::map<std::string, std::string> answers_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::vector<Connection> connections_;
    std::vector<std::string> requests_;
};

}  // namespace App
