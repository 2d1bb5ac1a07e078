/*
 * Fetches from an HTTP server on the loopback interface through a WebDownloader and checks what
 * comes back. The fixture installs the downloader into a world and its frame loop, and Get hands
 * back a task; Finish steps frames and serves requests together until that task completes. HTTP
 * errors, oversized bodies, timeouts and refused addresses all arrive as an ordinary response with
 * ok false and a reason, while a cancelled token ends the task as canceled instead. Where a test
 * checks an effect that must be immediate, it steps no frame between the cause and the check.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/net/ImageDecoder.h"
#include "engine/net/WebDownloader.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/engine/net/TestImages.h"

namespace Zundrel::Engine {
namespace {

using namespace std::chrono_literals;
using Testing::LoopbackHttpServer;

// Built from pointer and length, so zero bytes inside the body, which a PNG has, do not cut the
// text short.
std::string Text(const std::vector<std::byte>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A port on 127.0.0.1 that nothing listens on (taken from the system, then released).
uint16_t ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which makes bind pick a free one; getsockname then writes the chosen
    // port back into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order. Without the swap, 8080 (0x1F90) would read as
    // 0x901F, or 36895, on a little-endian machine.
    return ntohs(address.sin_port);
}

class WebDownloaderTest : public ::testing::Test {
protected:
    WebDownloaderTest() { downloader->Install(world, loop); }

    // Frames until the task ends (bounded in real time).
    WebResponse Finish(const Task<WebResponse>& task) {
        // The loop and the server take turns on this one thread, so a plain wait on the task would
        // never let either of them move on.
        const bool done =
            Testing::PumpUntil([&] { loop.Step(1.0f / 60.0f); }, server, [&] { return task.IsCompleted(); });
        EXPECT_TRUE(done) << "the download did not end in time";
        // On a timeout the task has no result to read, so a default response is returned and the
        // caller's own checks go on from there.
        return done ? task.Result() : WebResponse{};
    }

    // Declaration order matters: the loop takes the world, the scheduler its clock, and the phases
    // both of the latter. Destruction runs backwards, so the downloader goes while the loop and
    // the world it was installed in still exist.
    World world;
    FrameLoop loop{world};
    TaskScheduler scheduler{world.clock};
    SchedulerPhases phases{scheduler, loop};
    std::unique_ptr<WebDownloader> downloader = std::make_unique<WebDownloader>();
    LoopbackHttpServer server;
};

TEST_F(WebDownloaderTest, AServedImageArrivesWholeAndDecodes) {
    const std::string png = Testing::EncodePng(Texture2D(5, 5, Color32{9, 8, 7, 255}));
    server.Serve("/icons/channel.png", {200, "image/png", png});
    // Install also made the downloader reachable through the world, as the same object and not a
    // copy.
    EXPECT_EQ(world.Get<WebDownloader>(), downloader.get());

    const WebResponse response = Finish(downloader->Get(server.Url("/icons/channel.png")));
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_TRUE(response.error.empty());
    EXPECT_EQ(Text(response.body), png);
    const Result<Texture2D> image = DecodeImage(response.body);
    ASSERT_TRUE(image) << image.Error();
    // In a 5 by 5 image (4, 4) is the last pixel, so the decode has to reach the end of the data.
    EXPECT_EQ(image.Value().GetPixel(4, 4), (Color32{9, 8, 7, 255}));
    EXPECT_EQ(downloader->pendingCount(), 0u);
}

TEST_F(WebDownloaderTest, HttpErrorsAndOversizedBodiesFailWithTheirReasonAndNoBody) {
    WebRequestOptions small;
    // The limit goes with each request. The error cases below use it too, but "boom" is only 4
    // bytes, so they fail by status and not by size.
    small.maxBytes = 1024;
    server.Serve("/broken", {500, "text/plain", "boom"});
    server.Serve("/declared", {200, "image/png", std::string(2048, 'x')});
    server.Serve("/streamed", {200, "image/png", std::string(64 * 1024, 'y'), false});
    // 1025 is the smallest body over the limit of 1024. Together with the test of exactly 1024
    // bytes it pins the comparison: equal passes, one more fails.
    server.Serve("/one-too-many", {200, "image/png", std::string(1025, 'z'), false});
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"/missing", "HTTP error 404"},
        {"/broken", "HTTP error 500"},
        {"/declared", "larger than the limit of 1024 bytes"},
        {"/streamed", "larger than the limit of 1024 bytes"},
        {"/one-too-many", "larger than the limit of 1024 bytes"},
    };
    for (const auto& c : cases) {
        const WebResponse response = Finish(downloader->Get(server.Url(c.path), small));
        EXPECT_FALSE(response.ok) << c.path;
        EXPECT_NE(response.error.find(c.says), std::string::npos) << c.path << ": " << response.error;
        // The message names the full address besides the reason, so one logged line tells which
        // download failed.
        EXPECT_NE(response.error.find(server.Url(c.path)), std::string::npos) << response.error;
        EXPECT_TRUE(response.body.empty()) << c.path;
    }
}

TEST_F(WebDownloaderTest, ABodyOfExactlyTheLimitIsAccepted) {
    WebRequestOptions small;
    small.maxBytes = 1024;
    server.Serve("/exact", {200, "image/png", std::string(1024, 'e'), false});
    const WebResponse response = Finish(downloader->Get(server.Url("/exact"), small));
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.body.size(), 1024u);
}

TEST_F(WebDownloaderTest, ABodyThatIsNoImageDownloadsButDoesNotDecode) {
    server.Serve("/page", {200, "text/html", "<html>no picture here</html>"});
    const WebResponse response = Finish(downloader->Get(server.Url("/page")));
    // A content type of text/html does not fail the download. Judging the bytes is left to
    // DecodeImage.
    ASSERT_TRUE(response.ok) << response.error;
    const Result<Texture2D> image = DecodeImage(response.body);
    EXPECT_FALSE(image);
    EXPECT_NE(image.Error().find("not a PNG or JPEG"), std::string::npos);
}

TEST_F(WebDownloaderTest, NoAnswerInTimeAndNoServerAtAllAreNetworkFailures) {
    WebRequestOptions quick;
    // Kept short because the silent path makes the test wait out the whole timeout in real time.
    quick.timeout = 200ms;
    server.Serve("/silent", {.silent = true});
    const WebResponse timedOut = Finish(downloader->Get(server.Url("/silent"), quick));
    EXPECT_FALSE(timedOut.ok);
    // No status line was ever received, so the code stays 0 and cannot be mistaken for an HTTP
    // answer.
    EXPECT_EQ(timedOut.statusCode, 0);
    EXPECT_FALSE(timedOut.error.empty());

    const std::string nowhere = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/icon.png";
    const WebResponse refused = Finish(downloader->Get(nowhere, quick));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find(nowhere), std::string::npos) << refused.error;
}

TEST_F(WebDownloaderTest, OnlyHttpAndHttpsAddressesAreFetched) {
    for (const std::string url :
         {"file:///etc/hostname", "ftp://127.0.0.1/icon.png", "gopher://127.0.0.1/", "not an address", ""}) {
        const WebResponse response = Finish(downloader->Get(url));
        EXPECT_FALSE(response.ok) << url;
        EXPECT_TRUE(response.body.empty()) << url;
        EXPECT_FALSE(response.error.empty()) << url;
    }
    EXPECT_EQ(server.requestsSeen(), 0);
}

TEST_F(WebDownloaderTest, CancellingTheTokenDropsTheTransferAndCancelsTheTask) {
    server.Serve("/silent", {.silent = true});
    CancellationTokenSource source;
    const Task<WebResponse> task = downloader->Get(server.Url("/silent"), {}, source.Token());
    // Waits until the server has seen the request, so that the cancel meets a transfer under way
    // and not one still to be sent.
    Testing::PumpUntil([&] { loop.Step(1.0f / 60.0f); }, server, [&] { return server.requestsSeen() > 0; });
    EXPECT_EQ(downloader->pendingCount(), 1u);
    source.Cancel();
    // No frame runs between Cancel and these checks: the task ends and the transfer leaves the
    // pending count inside the Cancel call.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(downloader->pendingCount(), 0u);

    CancellationTokenSource already;
    already.Cancel();
    // With a token cancelled beforehand the returned task is canceled at once, without a frame.
    EXPECT_TRUE(downloader->Get(server.Url("/silent"), {}, already.Token()).IsCanceled());
}

TEST_F(WebDownloaderTest, ADownloaderThatGoesEndsItsPendingDownloadsAsFailures) {
    server.Serve("/silent", {.silent = true});
    const Task<WebResponse> task = downloader->Get(server.Url("/silent"));
    // The task outlives its downloader. It must be completed during destruction, since nothing
    // would be left to finish it later.
    downloader.reset();
    ASSERT_TRUE(task.IsCompleted());
    // It ends with a failed response, not as canceled, so whoever waits on it can read a reason.
    EXPECT_FALSE(task.Result().ok);
    EXPECT_NE(task.Result().error.find("shut down"), std::string::npos);
    EXPECT_EQ(world.Get<WebDownloader>(), nullptr);
    loop.Step(1.0f / 60.0f);  // the loop no longer runs it
}

}  // namespace
}  // namespace Zundrel::Engine
