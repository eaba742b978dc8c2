/*
 * Serves scripted HTTP replies to tests from one background thread. The test's thread fills the
 * route table and reads the request log; the server thread polls the sockets, collects each
 * request head, looks up its route and sends the answer. The two share the routes and the log
 * under one mutex, while the connections belong to the server thread alone and need no lock. The
 * constructor starts the thread once the sockets are ready, and the destructor wakes and joins it
 * before closing them.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace TestSupport {

namespace {

std::string ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        // A neutral phrase for any other code; clients decide by the number.
        default: return "Status";
    }
}

// The length is passed in and not taken from a body, so that CloseMidReply can promise more bytes
// than it sends.
std::string Head(int status, std::size_t contentLength, const LoopbackHttpServer::Headers& headers) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) + "\r\n";
    head += "Content-Length: " + std::to_string(contentLength) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& [name, value] : headers) {
        head += name + ": " + value + "\r\n";
    }
    // The empty line ends the head; the body follows directly.
    head += "\r\n";
    return head;
}

}  // namespace

struct LoopbackHttpServer::Connection {
    int fd = -1;
    // Bytes received so far. A request may arrive in several pieces, so they gather here until the
    // head is complete.
    std::string input;
    std::string output;
    // How many bytes of output have gone out. When it equals the size of output, there is nothing
    // left to write.
    std::size_t sent = 0;
    bool answered = false;    // the request has been handled
    bool closeAfterWrite = false;
};

LoopbackHttpServer::LoopbackHttpServer() {
    // Non-blocking, so that the accept loop in Serve ends when no client is waiting instead of
    // stopping the whole thread.
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        throw std::runtime_error("LoopbackHttpServer: socket failed");
    }
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so servers in parallel tests do not collide.
    // getsockname reads the choice back below.
    address.sin_port = 0;
    // The socket is closed by hand on failure, because the destructor does not run for an object
    // whose constructor throws.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 128) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("LoopbackHttpServer: bind/listen failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // poll waits without a timeout, so the destructor needs this descriptor to wake it.
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Started last: Serve uses both descriptors from its first round on.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The flag must be set before the wake-up, or the thread could wake, still see false and go
    // back to waiting forever.
    stop_ = true;
    // An eventfd accepts writes of 8 bytes, hence the 64-bit type.
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(wakeFd_, &one, sizeof one);
    // The thread has to be finished before its descriptors are closed, as it may still be polling
    // them.
    thread_.join();
    ::close(wakeFd_);
    ::close(listenFd_);
}

std::string LoopbackHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackHttpServer::Reply(std::string path, int status, std::string body, Headers headers) {
    std::lock_guard lock(mutex_);
    // Scripting the same path again replaces its earlier route, also while the server is running.
    routes_[std::move(path)] = Route{RouteKind::Reply, status, std::move(body), std::move(headers), 0};
}

void LoopbackHttpServer::Stall(std::string path) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = Route{RouteKind::Stall, 0, {}, {}, 0};
}

void LoopbackHttpServer::CloseMidReply(std::string path, std::string partialBody, std::size_t declaredLength) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = Route{RouteKind::CloseMidReply, 200, std::move(partialBody), {}, declaredLength};
}

std::size_t LoopbackHttpServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& request : requests_) {
        // The query does not count: "/a?x=1" is a request for "/a". Without a '?' find gives npos
        // and the whole target is compared.
        if (std::string_view(request.target).substr(0, request.target.find('?')) == path) {
            ++count;
        }
    }
    return count;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while the server adds more
    // requests.
    return requests_;
}

// Runs on the server thread. `head` comes without the empty line that ended it, so its last line
// has no line break.
void LoopbackHttpServer::HandleRequest(Connection& connection, const std::string& head) {
    Request request;
    std::size_t lineEnd = head.find("\r\n");
    const std::string firstLine = head.substr(0, lineEnd);
    const std::size_t space1 = firstLine.find(' ');
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
    // 4 on. If the second space is missing, the length is huge and substr stops at the end of the
    // line.
    const std::size_t space2 = firstLine.find(' ', space1 + 1);
    request.method = firstLine.substr(0, space1);
    request.target = space1 == std::string::npos ? std::string() : firstLine.substr(space1 + 1, space2 - space1 - 1);
    // lineEnd marks the break before the next header. The last header has none after it, so find
    // gives npos and the loop ends.
    while (lineEnd != std::string::npos && lineEnd + 2 < head.size()) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            // Skips the spaces after the colon. A header with nothing behind the colon is kept
            // with an empty value, and a line without a colon is ignored.
            const std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
            request.headers.emplace_back(line.substr(0, colon),
                                         valueStart == std::string::npos ? std::string() : line.substr(valueStart));
        }
    }
    const std::string path = request.target.substr(0, request.target.find('?'));

    Route route{RouteKind::Reply, 404, "Not Found", {}, 0};
    {
        std::lock_guard lock(mutex_);
        // Logged before the answer is sent, so a test that has received its reply already finds
        // the request counted.
        requests_.push_back(request);
        if (auto it = routes_.find(path); it != routes_.end()) {
            // Copied, so the reply can be built after the lock is released, even if the test
            // changes the route meanwhile.
            route = it->second;
        }
    }
    // Set for a stalled route too: whatever the client sends later is not handled as a new
    // request.
    connection.answered = true;
    switch (route.kind) {
        case RouteKind::Reply:
            connection.output = Head(route.status, route.body.size(), route.headers) + route.body;
            connection.closeAfterWrite = true;
            break;
        // With no output and closeAfterWrite still false, Serve leaves the connection open until
        // the client closes it or the server stops.
        case RouteKind::Stall:
            break;
        case RouteKind::CloseMidReply:
            // Promising 100 bytes and sending 10, for example, makes the client see the connection
            // end in the middle of the body.
            connection.output = Head(route.status, route.declaredLength, {}) + route.body;
            connection.closeAfterWrite = true;
            break;
    }
}

void LoopbackHttpServer::Serve() {
    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<pollfd> fds;
    while (!stop_) {
        // Rebuilt every round in a fixed layout: 0 is the wake-up, 1 the listening socket, and
        // connection i sits at i + 2.
        fds.clear();
        fds.push_back({wakeFd_, POLLIN, 0});
        fds.push_back({listenFd_, POLLIN, 0});
        for (const auto& connection : connections) {
            short events = POLLIN;
            // Asks for writability only while output remains. An idle socket is nearly always
            // writable, so poll would otherwise return at once, over and over.
            if (connection->sent < connection->output.size()) {
                events |= POLLOUT;
            }
            fds.push_back({connection->fd, events, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            // A signal interrupted the wait, which is no failure, so the round starts again.
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (stop_) {
            break;
        }
        if (fds[1].revents & POLLIN) {
            // Takes every waiting client in one go; accept4 fails once the queue is empty.
            while (true) {
                const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    break;
                }
                auto connection = std::make_unique<Connection>();
                connection->fd = fd;
                connections.push_back(std::move(connection));
            }
        }
        // Only the connections that were polled: the ones accepted just now come in the next round.
        const std::size_t polled = fds.size() - 2;
        // Closing is only marked here and done after the loop, so that the indices keep matching
        // fds. It has room for the connections just accepted too, which stay false.
        std::vector<bool> closed(connections.size(), false);
        for (std::size_t i = 0; i < polled; ++i) {
            Connection& connection = *connections[i];
            const short revents = fds[i + 2].revents;
            if (revents & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[4096];
                const ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, 0);
                // 0 means the client closed its side. EAGAIN only means there is nothing to read
                // right now, so the connection stays.
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    closed[i] = true;
                    continue;
                }
                // Bytes that come after the request was handled are read and dropped; left in the
                // socket, they would make poll report it again and again.
                if (got > 0 && !connection.answered) {
                    connection.input.append(buffer, static_cast<std::size_t>(got));
                    // Not an HTTP request line (a TLS hello, say): hang up as a plain server would fail it.
                    if (connection.input[0] < 'A' || connection.input[0] > 'Z') {
                        closed[i] = true;
                        continue;
                    }
                    // The empty line ends the head. The answer does not wait for a request body.
                    const std::size_t end = connection.input.find("\r\n\r\n");
                    if (end != std::string::npos) {
                        HandleRequest(connection, connection.input.substr(0, end));
                    }
                }
            }
            // Tried in the same round in which the request was handled, without waiting for
            // POLLOUT. What the socket does not take now stays behind `sent` for a later round.
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal
            // that would end the process.
            if (connection.sent < connection.output.size()) {
                const ssize_t put = ::send(connection.fd, connection.output.data() + connection.sent,
                                           connection.output.size() - connection.sent, MSG_NOSIGNAL);
                if (put > 0) {
                    connection.sent += static_cast<std::size_t>(put);
                } else if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    closed[i] = true;
                    continue;
                }
            }
            // Closes only after the last byte has been handed over, so a long reply sent in
            // several rounds is not cut short.
            if (connection.closeAfterWrite && connection.sent == connection.output.size()) {
                ::shutdown(connection.fd, SHUT_WR);
                closed[i] = true;
            }
        }
        // Goes backwards, because erasing an element shifts the ones behind it, and those have
        // been visited already.
        for (std::size_t i = connections.size(); i-- > 0;) {
            if (i < closed.size() && closed[i]) {
                ::close(connections[i]->fd);
                connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // Connections still open when the server stops, stalled ones among them, are closed here.
    for (const auto& connection : connections) {
        ::close(connection->fd);
    }
}

}  // namespace TestSupport
