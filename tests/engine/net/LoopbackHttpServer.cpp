/*
 * Answers HTTP requests from a table of canned responses, using non-blocking sockets on the
 * caller's thread. Poll does the work in order: it waits, accepts, reads, lets Answer fill a
 * connection's output once the headers are complete, sends what the socket takes and closes
 * finished connections. Partial input and the send offset stay in each Connection, so one exchange
 * may span several Poll calls. PumpUntil alternates Poll with the test's own frame.
 */
#include "tests/engine/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Zundrel::Engine::Testing {

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        throw std::runtime_error("LoopbackHttpServer: no socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname reads back below which one it chose.
    address.sin_port = 0;
    // A constructor that throws gets no destructor call, so the socket is closed here before the
    // throw.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof(address);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    for (Connection& connection : connections_) {
        if (!connection.closed) {
            ::close(connection.fd);
        }
    }
    ::close(listenFd_);
}

// Serving a path again replaces its response for requests answered later. Output already queued is
// a copy and doesn't change.
void LoopbackHttpServer::Serve(const std::string& path, Response response) {
    routes_[path] = std::move(response);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackHttpServer::Answer(Connection& connection) {
    const size_t lineEnd = connection.in.find("\r\n");
    const std::string line = connection.in.substr(0, lineEnd);
    // For "GET /a.png HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from
    // 4, "/a.png". The method is ignored, and a query string counts as part of the path.
    const size_t first = line.find(' ');
    const size_t second = line.find(' ', first + 1);
    const std::string path =
        first == std::string::npos ? std::string() : line.substr(first + 1, second - first - 1);
    // Unknown paths and silent responses are counted as well.
    ++requests_;
    connection.answered = true;

    Response response;
    if (const auto found = routes_.find(path); found != routes_.end()) {
        response = found->second;
    } else {
        response.status = 404;
        response.contentType = "text/plain";
        response.body = "not found";
    }
    // The output stays empty, and the flag keeps Poll from taking "nothing left to send" for a
    // finished answer.
    if (response.silent) {
        connection.silent = true;
        return;
    }
    connection.out = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    connection.out += "Content-Type: " + response.contentType + "\r\n";
    if (response.declareLength) {
        connection.out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    }
    connection.out += "Connection: close\r\n\r\n";
    connection.out += response.body;
}

void LoopbackHttpServer::Poll(int waitMs) {
    std::vector<pollfd> fds;
    fds.push_back({listenFd_, POLLIN, 0});
    for (const Connection& connection : connections_) {
        short events = POLLIN;
        // An idle socket is nearly always writable, so asking for POLLOUT with nothing to send
        // would end the wait at once.
        if (connection.sent < connection.out.size()) {
            events |= POLLOUT;
        }
        fds.push_back({connection.fd, events, 0});
    }
    ::poll(fds.data(), fds.size(), waitMs);

    // Takes every waiting client until accept4 fails, normally because none is left. New
    // connections are read in this same call.
    while (true) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            break;
        }
        connections_.push_back(Connection{fd});
    }

    for (Connection& connection : connections_) {
        char buffer[4096];
        while (!connection.closed) {
            const ssize_t got = ::recv(connection.fd, buffer, sizeof(buffer), 0);
            if (got > 0) {
                connection.in.append(buffer, static_cast<size_t>(got));
                continue;
            }
            // Zero means the peer has finished sending. That or a real error drops the connection;
            // "would block" just ends reading for this round.
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                ::close(connection.fd);
                connection.closed = true;
            }
            break;
        }
        if (connection.closed) {
            continue;
        }
        // The blank line ends the request headers, which may arrive in pieces over several calls.
        // The answered flag limits a connection to one answer.
        if (!connection.answered && connection.in.find("\r\n\r\n") != std::string::npos) {
            Answer(connection);
        }
        // A large body may not fit the socket buffer, so sent remembers where the next Poll
        // resumes. MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that
        // would end the test process.
        while (connection.sent < connection.out.size()) {
            const ssize_t put = ::send(connection.fd, connection.out.data() + connection.sent,
                                       connection.out.size() - connection.sent, MSG_NOSIGNAL);
            if (put <= 0) {
                if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    ::close(connection.fd);
                    connection.closed = true;
                }
                break;
            }
            connection.sent += static_cast<size_t>(put);
        }
        if (!connection.closed && connection.answered && !connection.silent &&
            connection.sent == connection.out.size()) {
            ::shutdown(connection.fd, SHUT_WR);
            ::close(connection.fd);
            connection.closed = true;
        }
    }
    // Erasing waits until the loop is over, because removing elements would invalidate its
    // iteration.
    std::erase_if(connections_, [](const Connection& c) { return c.closed; });
}

bool PumpUntil(const std::function<void()>& frame, LoopbackHttpServer& server,
               const std::function<bool()>& done, std::chrono::milliseconds limit) {
    // The limit is tested only between rounds, so a slow frame can overrun it. A condition that
    // already holds returns true without running a frame.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        server.Poll(1);
        frame();
    }
    return true;
}

}  // namespace Zundrel::Engine::Testing
