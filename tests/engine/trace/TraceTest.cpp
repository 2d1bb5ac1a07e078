/*
 * Checks that trace events reach their sinks with the clock's frame and time, and that the file
 * writer turns them into one JSON object per line. Trace and Log keep their clock and sinks
 * globally, so a test detaches what it attached before those locals go away.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Engine {
namespace {

TEST(TraceTest, EventsCarryTheFrameAndGameTimeOfTheClock) {
    // Without a sink tracing is off, and Record is harmless.
    EXPECT_FALSE(Trace::IsEnabled());
    Trace::Record("ignored", "nobody listens");
    Clock clock;
    clock.BeginFrame(0.5f, 0.5f);
    Trace::SetClock(&clock);
    {
        TraceCapture capture;
        EXPECT_TRUE(Trace::IsEnabled());
        Trace::Record("checkable", "DoorOpened", {{"door", "Kitchen"}});
        ASSERT_EQ(capture.events.size(), 1u);
        // Comparing the dumped text also fixes the order of the keys.
        EXPECT_EQ(
            capture.events[0].dump(),
            R"({"frame":1,"time":0.5,"kind":"checkable","name":"DoorOpened","values":{"door":"Kitchen"}})");
    }
    Trace::SetClock(nullptr);
    EXPECT_FALSE(Trace::IsEnabled());
}

TEST(TraceTest, TheFileGetsOneLinePerEventAndLogLinesJoinIt) {
    // The process id keeps parallel test runs from sharing a file.
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("zundrel-trace-test-" + std::to_string(::getpid()) + ".jsonl");
    {
        TraceFileWriter writer(path.string());
        ASSERT_TRUE(writer.IsOpen());
        Trace::AddSink(&writer);
        TraceLogSink logSink;
        Log::AddSink(&logSink);
        Trace::Record("scene", "Menu", {{"buildIndex", 1}});
        // The line break must be escaped, or this event would take two lines.
        Log::Warning("careful\nnow");
        // By default the JSON library throws when dumping invalid UTF-8.
        Trace::Record("bytes", std::string("bad \xff utf-8"));
        Log::RemoveSink(&logSink);
        Trace::RemoveSink(&writer);
    }
    std::ifstream in(path);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));
    }
    std::filesystem::remove(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "Menu");
    EXPECT_EQ(lines[1]["kind"], "log");
    EXPECT_EQ(lines[1]["name"], "warning");
    EXPECT_EQ(lines[1]["values"]["message"], "careful\nnow");
    EXPECT_EQ(lines[2]["kind"], "bytes") << "text that is not UTF-8 does not lose the line";
}

TEST(TraceTest, AnUnwritableFileIsReported) {
    TraceFileWriter writer("/nonexistent-dir/trace.jsonl");
    EXPECT_FALSE(writer.IsOpen());
}

}  // namespace
}  // namespace Zundrel::Engine
