/*
 * Answers plain HTTP GET requests on the loopback interface from a fixed map of path to body, and
 * keeps the paths asked for in `requests_`. Nothing happens in the background: `Serve` does one
 * round of accepting, reading and writing on non-blocking sockets, and `Settle` alternates it with
 * the HTTP client's own polling until the client has no active request. A connection gathers input
 * until its headers are complete, gets one reply through `Answer`, and is closed once that reply
 * is sent. A negative `listenFd_` means the server could not start, and `Serve` and `Settle` then
 * return at once.
 */
#include "app/StandInServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"

namespace App {
namespace {

std::string Reply(int status, const std::string& body) {
    // Any status other than 200 and 404 is worded as a bad request.
    const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n" +
           body;
}

}  // namespace

StandInServer::StandInServer(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        Engine::Log::Error("quiver: the stand-in web server has no socket; web requests go unanswered");
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; `getsockname` below reads back which one, for
    // `BaseUrl`.
    address.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0) {
        Engine::Log::Error("quiver: the stand-in web server cannot listen on 127.0.0.1; web requests go unanswered");
        ::close(listenFd_);
        listenFd_ = -1;
        return;
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

StandInServer::~StandInServer() {
    // `Serve` removes the connections it closes, so every descriptor still listed here is open.
    for (Connection& connection : connections_) {
        ::close(connection.fd);
    }
    if (listenFd_ >= 0) {
        ::close(listenFd_);
    }
}

std::string StandInServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void StandInServer::Answer(Connection& connection) {
    connection.answered = true;
    // "GET /path?query HTTP/1.1"
    const size_t lineEnd = connection.input.find("\r\n");
    const std::string line = connection.input.substr(0, lineEnd);
    const size_t first = line.find(' ');
    const size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
    if (second == std::string::npos || line.substr(0, first) != "GET") {
        connection.output = Reply(400, "");
        return;
    }
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from 4,
    // "/a?b=1", and the cut below leaves "/a".
    std::string path = line.substr(first + 1, second - first - 1);
    if (const size_t query = path.find_first_of("?#"); query != std::string::npos) {
        path.resize(query);
    }
    // Recorded before the lookup, so paths that end in a 404 are listed too; malformed and non-GET
    // requests are not.
    requests_.push_back(path);
    const auto found = answers_.find(path);
    connection.output = found == answers_.end() ? Reply(404, "") : Reply(200, found->second);
}

bool StandInServer::Serve(int waitMs) {
    if (listenFd_ < 0) {
        return false;
    }
    std::vector<pollfd> fds;
    fds.push_back({listenFd_, POLLIN, 0});
    for (const Connection& connection : connections_) {
        // An unanswered connection waits for input, an answered one for room to send.
        fds.push_back({connection.fd, static_cast<short>(connection.answered ? POLLOUT : POLLIN), 0});
    }
    if (::poll(fds.data(), fds.size(), waitMs) <= 0) {
        return false;
    }
    bool worked = false;
    if (fds[0].revents & POLLIN) {
        // Takes every waiting client; the non-blocking listener makes `accept4` fail when none is
        // left, which ends the loop.
        for (;;) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                break;
            }
            connections_.push_back(Connection{fd, {}, {}, 0, false});
            worked = true;
        }
    }
    // `fds[i]` belongs to `connections_[i - 1]`, as entry 0 is the listener. Connections accepted
    // above were appended after the polled ones, so they keep this pairing intact and are first
    // read on the next call.
    for (size_t i = 1; i < fds.size(); ++i) {
        Connection& connection = connections_[i - 1];
        if (fds[i].revents == 0) {
            continue;
        }
        worked = true;
        bool closed = (fds[i].revents & (POLLERR | POLLNVAL)) != 0;
        if (!connection.answered && !closed) {
            char buffer[4096];
            const ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                connection.input.append(buffer, static_cast<size_t>(got));
                if (connection.input.find("\r\n\r\n") != std::string::npos) {
                    Answer(connection);
                } else if (connection.input.size() > kMaxRequestBytes) {
                    connection.answered = true;
                    connection.output = Reply(400, "");
                }
            } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                closed = true;
            }
        }
        // Not an else: a request completed just above is answered in the same round. A partial
        // send moves `sent` on, and the next round continues from there.
        if (connection.answered && !closed) {
            const ssize_t put = ::send(connection.fd, connection.output.data() + connection.sent,
                                       connection.output.size() - connection.sent, MSG_NOSIGNAL);
            if (put > 0) {
                connection.sent += static_cast<size_t>(put);
            } else if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                closed = true;
            }
            if (connection.sent == connection.output.size()) {
                closed = true;
            }
        }
        if (closed) {
            ::close(connection.fd);
            // Only marked here and erased after the loop, because erasing now would shift the
            // indices that pair connections with `fds`.
            connection.fd = -1;
        }
    }
    std::erase_if(connections_, [](const Connection& connection) { return connection.fd < 0; });
    return worked;
}

void StandInServer::Settle(Engine::HttpClient& client) {
    if (listenFd_ < 0) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastWork = start;
    // Polled once before the loop, so the client can make progress before its active requests are
    // first counted.
    client.Poll();
    while (client.ActiveCount() > 0) {
        const Clock::time_point now = Clock::now();
        // The overall limit holds even while work goes on; the idle limit counts only with no
        // connection open, so a slow exchange in progress is not cut off by it.
        if (now - start > std::chrono::milliseconds(kSettleLimitMs) ||
            (connections_.empty() && now - lastWork > std::chrono::milliseconds(kIdleGiveUpMs))) {
            return;
        }
        // Waits at most about a millisecond, since the client makes no progress from this loop
        // while `Serve` blocks.
        if (Serve(1)) {
            lastWork = Clock::now();
        }
        client.Poll();
    }
}

}  // namespace App
