#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine {

// One notable event of a run: which frame, at what game time, what kind, its name and its values.
struct TraceEvent {
    int64_t frame;
    double time;
    std::string_view kind;
    std::string_view name;
    const nlohmann::ordered_json& values;
};

// Where trace events go: the runner's trace file, a test's capture.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Write(const TraceEvent& event) = 0;
};

// The run's trace. Engine modules and game code record events here ("scene" loads, "log" lines,
// checkable events, sounds...); with no sink attached a record costs one check.
class Trace {
public:
    static bool IsEnabled();
    static void Record(std::string_view kind, std::string_view name,
                       const nlohmann::ordered_json& values = nlohmann::ordered_json::object());

    // Sinks are owned by whoever adds them and must be removed before they die.
    static void AddSink(TraceSink* sink);
    static void RemoveSink(TraceSink* sink);
    // The clock the frame and game time are read from; null: both read 0.
    static void SetClock(const Clock* clock);

    // Values as the trace writes them, rounded to what a reader can tell apart: positions to the
    // millimetre ([x, y, z] in metres), times to the microsecond. Event times are rounded the same way.
    static nlohmann::ordered_json Position(const Vector3& position);
    static double Metres(double metres);
    static double Seconds(double seconds);
};

// The event as one JSON object: {"frame", "time", "kind", "name", "values"}.
nlohmann::ordered_json ToJson(const TraceEvent& event);

// Writes one JSON line per event to a file, flushed per line so a crash keeps what came before.
class TraceFileWriter final : public TraceSink {
public:
    explicit TraceFileWriter(const std::string& path);
    ~TraceFileWriter() override;
    TraceFileWriter(const TraceFileWriter&) = delete;
    TraceFileWriter& operator=(const TraceFileWriter&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    void Write(const TraceEvent& event) override;

private:
    std::FILE* file_;  // null when the file could not be opened
};

// Keeps every event for a test; registers itself for its lifetime.
class TraceCapture final : public TraceSink {
public:
    TraceCapture();
    ~TraceCapture() override;
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    void Write(const TraceEvent& event) override { events.push_back(ToJson(event)); }
    // The recorded events of that kind (and name, when given).
    std::vector<nlohmann::ordered_json> OfKind(std::string_view kind, std::string_view name = {}) const;

    std::vector<nlohmann::ordered_json> events;
};

// Forwards log lines into the trace as kind "log", name the level, values {"message"}.
class TraceLogSink final : public LogSink {
public:
    void Write(const LogRecord& record) override;
};

}  // namespace Zundrel::Engine
