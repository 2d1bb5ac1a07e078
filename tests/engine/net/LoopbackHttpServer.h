#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zundrel::Engine::Testing {

// A tiny HTTP/1.1 server on 127.0.0.1 at a port the system picks, for download tests. It never runs by
// itself: Poll accepts, reads and answers what is ready, so a test drives it between frames on its own
// thread. Every answer closes its connection. It stops when destroyed.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        std::string contentType = "application/octet-stream";
        std::string body;
        bool declareLength = true;  // false: no Content-Length, the body ends when the connection closes
        bool silent = false;        // read the request and never answer
    };

    LoopbackHttpServer();  // throws std::runtime_error when no socket can be had
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Unknown paths answer 404.
    void Serve(const std::string& path, Response response);
    std::string Url(std::string_view path) const;
    uint16_t port() const { return port_; }
    int requestsSeen() const { return requests_; }

    // Waits at most waitMs for activity, then handles what is ready.
    void Poll(int waitMs);

private:
    struct Connection {
        int fd = -1;
        std::string in;
        std::string out;
        size_t sent = 0;
        bool answered = false;
        bool silent = false;
        bool closed = false;
    };

    void Answer(Connection& connection);

    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::map<std::string, Response, std::less<>> routes_;
    std::vector<Connection> connections_;
    int requests_ = 0;
};

// Calls `frame` again and again, serving the server between calls, until `done` holds or `limit` of real
// time has passed; true when done.
bool PumpUntil(const std::function<void()>& frame, LoopbackHttpServer& server,
               const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

}  // namespace Zundrel::Engine::Testing
