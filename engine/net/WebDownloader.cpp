/*
 * Runs HTTP GET transfers through one curl multi handle and reports their ends through tasks. Get
 * configures a transfer and adds it to the handle, Run drives the handle once per call and
 * collects what finished, and Outcome turns curl's result into a response. A request leaves the
 * pending list before its task completes, because the code awaiting it may call back into the
 * downloader. Shutdown and cancellation keep to the same order.
 */
#include "engine/net/WebDownloader.h"

#include <curl/curl.h>

#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

// One transfer, owned through a unique_ptr so its address stays fixed while the list grows or
// shifts: curl keeps raw pointers to the request and to errorText. The destructor frees the easy
// handle, which must have left the multi handle by then.
struct WebDownloader::Request {
    uint64_t id = 0;
    std::string url;
    size_t maxBytes = 0;
    CURL* easy = nullptr;
    std::vector<std::byte> body;
    bool tooLarge = false;                 // the body passed maxBytes and the transfer was stopped
    char errorText[CURL_ERROR_SIZE] = {};  // curl's own words for a failure
    TaskCompletionSource<WebResponse> completion;
    CancellationRegistration cancellation;

    ~Request() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

namespace {

// The header holds the handle as void* and so needs no curl include.
CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}

void InitialiseCurlOnce() {
    // A static local runs the global start-up once per process, however many downloaders are made;
    // a failure is logged once and not retried.
    static const bool initialised = [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            Log::Error(std::string("WebDownloader: the HTTP library did not start: ") +
                       curl_easy_strerror(code));
        }
        return code == CURLE_OK;
    }();
    (void)initialised;
}

}  // namespace

// curl's write callback: keeps the body, and stops the transfer once it would pass the limit.
size_t WebDownloader::AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const size_t bytes = size * count;
    // The body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a chunk of 10 fits and one of 11 stops the transfer.
    if (bytes > request->maxBytes - request->body.size()) {
        request->tooLarge = true;
        // Taking fewer bytes than offered makes curl end the transfer with a write error; tooLarge
        // tells Outcome the real cause.
        return 0;
    }
    const auto* first = reinterpret_cast<const std::byte*>(data);
    request->body.insert(request->body.end(), first, first + bytes);
    return bytes;
}

WebDownloader::WebDownloader() {
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        Log::Error("WebDownloader: the HTTP library could not make a transfer set; downloads will fail");
    }
}

WebDownloader::~WebDownloader() {
    // Leaves the loop first, so that no further Run is due while the transfers are taken apart.
    if (loop_ != nullptr) {
        loop_->Remove(*this);
    }
    // Another downloader may have taken the slot since Install; that one is left in place.
    if (world_ != nullptr && world_->Get<WebDownloader>() == this) {
        world_->Set<WebDownloader>(nullptr);
    }
    std::vector<std::unique_ptr<Request>> pending = std::move(requests_);
    requests_.clear();
    for (auto& request : pending) {
        // The cancellation callback holds a pointer to this downloader, so it is dropped before
        // anything else happens to the request.
        request->cancellation.Dispose();
        if (multi_ != nullptr) {
            curl_multi_remove_handle(Multi(multi_), request->easy);
        }
    }
    if (multi_ != nullptr) {
        curl_multi_cleanup(Multi(multi_));
        multi_ = nullptr;
    }
    // Tasks complete last, when the list is empty and multi_ is null: awaiting code that calls Get
    // from here receives a failed response instead of touching a freed handle.
    for (auto& request : pending) {
        WebResponse response;
        response.error = "GET " + request->url + ": the downloader was shut down";
        request->completion.TrySetResult(std::move(response));
    }
}

void WebDownloader::Install(World& world, FrameLoop& loop) {
    // Both are kept as plain pointers and used by the destructor, so the world and the loop must
    // outlive the downloader.
    world_ = &world;
    loop_ = &loop;
    world.Set<WebDownloader>(this);
    loop.Add(FramePhase::Input, *this);
}

Task<WebResponse> WebDownloader::Get(const std::string& url, const WebRequestOptions& options,
                                     CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return FromCanceled<WebResponse>(token);
    }
    auto request = std::make_unique<Request>();
    request->id = nextId_++;
    request->url = url;
    request->maxBytes = options.maxBytes;
    // Taken now because the request is moved into the list or destroyed before the task is
    // returned.
    Task<WebResponse> task = request->completion.GetTask();

    // Ends the task with an error response. The request is not in the list yet, so it is destroyed
    // when Get returns, along with any easy handle it has.
    const auto fail = [&](const std::string& why) {
        WebResponse response;
        response.error = "GET " + url + ": " + why;
        request->completion.TrySetResult(std::move(response));
        return task;
    };
    if (multi_ == nullptr) {
        return fail("the HTTP library is not available");
    }
    request->easy = curl_easy_init();
    if (request->easy == nullptr) {
        return fail("the HTTP library could not make a transfer");
    }
    CURL* easy = request->easy;
    const long timeoutMs =
        static_cast<long>(std::max<std::chrono::milliseconds::rep>(options.timeout.count(), 1));
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Zero or less turns redirects off here, since curl takes a maximum of -1 to mean unlimited. A
    // 302 then comes back as an HTTP error.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // A declared length over the limit is refused before any byte arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zundrel");
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        return fail("the transfer could not start");
    }
    if (token.CanBeCanceled()) {
        // The callback carries the id, not the request pointer: an id that is no longer in the
        // list simply matches nothing in Cancel.
        const uint64_t id = request->id;
        request->cancellation = token.Register([this, id] { Cancel(id); });
    }
    requests_.push_back(std::move(request));
    return task;
}

void WebDownloader::Cancel(uint64_t id) {
    for (auto it = requests_.begin(); it != requests_.end(); ++it) {
        if ((*it)->id != id) {
            continue;
        }
        // Takes ownership before erasing, so the request lives until its task has been cancelled.
        // The loop must end here, as the erase and any code resumed by the cancellation can
        // invalidate the iterator.
        std::unique_ptr<Request> request = std::move(*it);
        requests_.erase(it);
        curl_multi_remove_handle(Multi(multi_), request->easy);
        request->completion.TrySetCanceled();
        return;
    }
}

WebResponse WebDownloader::Outcome(Request& request, int curlCode) {
    WebResponse response;
    // Stays 0 when no HTTP status line was received.
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    const std::string where = "GET " + request.url + ": ";
    const auto code = static_cast<CURLcode>(curlCode);
    // Tested before the general error: a body stopped by AppendBody carries curl's write error,
    // which would hide the size limit.
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error =
            where + "the response is larger than the limit of " + std::to_string(request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // curl leaves the buffer empty for some failures, so its generic text for the code stands
        // in.
        response.error =
            where + (request.errorText[0] != '\0' ? request.errorText : curl_easy_strerror(code));
    } else if (response.statusCode < 200 || response.statusCode > 299) {
        response.error = where + "HTTP error " + std::to_string(response.statusCode);
    } else {
        // The body is handed over only here; a partial body or the page sent with an HTTP error is
        // dropped with the request.
        response.ok = true;
        response.body = std::move(request.body);
    }
    return response;
}

void WebDownloader::Run(World&) {
    if (requests_.empty() || multi_ == nullptr) {
        return;
    }
    int running = 0;
    // Does whatever can be done now and returns without waiting for the network.
    curl_multi_perform(Multi(multi_), &running);

    // Take the finished transfers out first: completing a task resumes its awaiter here, and that code may
    // start or cancel downloads.
    std::vector<std::pair<std::unique_ptr<Request>, int>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        for (auto it = requests_.begin(); it != requests_.end(); ++it) {
            if ((*it)->easy == message->easy_handle) {
                curl_multi_remove_handle(Multi(multi_), (*it)->easy);
                finished.emplace_back(std::move(*it), static_cast<int>(message->data.result));
                requests_.erase(it);
                break;
            }
        }
    }
    for (auto& [request, code] : finished) {
        // Drops the callback before completing. The request has already left the list, so awaiting
        // code can change the list freely during this loop.
        request->cancellation.Dispose();
        request->completion.TrySetResult(Outcome(*request, code));
    }
}

}  // namespace Zundrel::Engine
