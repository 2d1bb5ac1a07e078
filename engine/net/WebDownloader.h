#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {

// Limits of one download.
struct WebRequestOptions {
    size_t maxBytes = 8u * 1024u * 1024u;      // a larger body fails the request
    std::chrono::milliseconds timeout{15000};  // for the whole transfer, connection included
    long maxRedirects = 5;
};

// How a download ended.
struct WebResponse {
    bool ok = false;              // the transfer completed with an HTTP status of 200..299
    long statusCode = 0;          // 0 when no HTTP answer came
    std::string error;            // why it is not ok, naming the address; empty when ok
    std::vector<std::byte> body;  // what arrived (empty unless ok)
};

// HTTP(S) GET downloads on the main thread: every frame (at FramePhase::Input) it moves the transfers on
// without blocking and completes the tasks of those that ended, so awaiting code resumes inside the frame
// loop like any other wait. Only http and https addresses are followed, redirects included.
class WebDownloader final : public FrameSystem {
public:
    WebDownloader();
    // Pending downloads end as failures ("... was shut down"); the downloader leaves its loop and world.
    ~WebDownloader() override;
    WebDownloader(const WebDownloader&) = delete;
    WebDownloader& operator=(const WebDownloader&) = delete;

    // Runs in `loop` and is found through world.Get<WebDownloader>(); once per downloader.
    void Install(World& world, FrameLoop& loop);

    // Starts a GET at once. The task never throws for network, HTTP or size failures: they come back in
    // the response. A cancelled token removes the transfer and ends the task as cancelled.
    Task<WebResponse> Get(const std::string& url, const WebRequestOptions& options = {},
                          CancellationToken token = {});

    size_t pendingCount() const { return requests_.size(); }

    void Run(World& world) override;

private:
    struct Request;

    void Cancel(uint64_t id);
    static WebResponse Outcome(Request& request, int curlCode);
    static size_t AppendBody(char* data, size_t size, size_t count, void* request);

    void* multi_ = nullptr;                           // the curl multi handle
    std::vector<std::unique_ptr<Request>> requests_;  // in the order they started
    uint64_t nextId_ = 1;
    World* world_ = nullptr;
    FrameLoop* loop_ = nullptr;
};

}  // namespace Zundrel::Engine
