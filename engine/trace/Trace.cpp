/*
 * Passes the events of a run to the attached sinks. Record stamps an event with the clock's frame
 * and time and hands it to each sink in turn; the sinks here turn it into JSON through ToJson, as
 * a line in a file or as an object kept in memory. The sink list, the clock and the re-entry flag
 * live in one static state, and log lines enter through TraceLogSink.
 */
#include "engine/trace/Trace.h"

#include <algorithm>
#include <cmath>

namespace Zundrel::Engine {

namespace {

struct TraceState {
    std::vector<TraceSink*> sinks;
    const Clock* clock = nullptr;
    bool writing = false;  // a sink's own logging must not feed back into the trace
};

TraceState& State() {
    static TraceState state;
    return state;
}

}  // namespace

bool Trace::IsEnabled() {
    return !State().sinks.empty();
}

void Trace::Record(std::string_view kind, std::string_view name, const nlohmann::ordered_json& values) {
    TraceState& state = State();
    // The flag drops events recorded while a sink writes, such as a log line coming back through
    // TraceLogSink, which would otherwise recurse.
    if (state.sinks.empty() || state.writing) {
        return;
    }
    state.writing = true;
    // The event holds views and a reference to the caller's data, so a sink that keeps it must
    // copy, as TraceCapture does with ToJson.
    const TraceEvent event{state.clock != nullptr ? state.clock->frameCount : 0,
                           state.clock != nullptr ? state.clock->time : 0.0, kind, name, values};
    // A sink may remove itself while writing.
    const std::vector<TraceSink*> sinks = state.sinks;
    for (TraceSink* sink : sinks) {
        sink->Write(event);
    }
    state.writing = false;
}

void Trace::AddSink(TraceSink* sink) {
    State().sinks.push_back(sink);
}

void Trace::RemoveSink(TraceSink* sink) {
    auto& sinks = State().sinks;
    // Removes each entry for the sink, even if it was added twice.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Trace::SetClock(const Clock* clock) {
    State().clock = clock;
}

double Trace::Metres(double metres) {
    // 1.23456 becomes 1235 thousandths, so 1.235.
    return std::round(metres * 1000.0) / 1000.0;
}

double Trace::Seconds(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

nlohmann::ordered_json Trace::Position(const Vector3& position) {
    return nlohmann::ordered_json::array({Metres(position.x), Metres(position.y), Metres(position.z)});
}

nlohmann::ordered_json ToJson(const TraceEvent& event) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = event.frame;
    line["time"] = Trace::Seconds(event.time);
    line["kind"] = event.kind;
    line["name"] = event.name;
    line["values"] = event.values;
    return line;
}

TraceFileWriter::TraceFileWriter(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}

TraceFileWriter::~TraceFileWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void TraceFileWriter::Write(const TraceEvent& event) {
    if (file_ == nullptr) {
        return;
    }
    // Text that is not valid UTF-8 is replaced rather than losing the whole line.
    const std::string text =
        ToJson(event).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fprintf(file_, "%s\n", text.c_str());
    std::fflush(file_);
}

TraceCapture::TraceCapture() {
    Trace::AddSink(this);
}

TraceCapture::~TraceCapture() {
    Trace::RemoveSink(this);
}

// An empty name matches every name of the kind; results keep recording order.
std::vector<nlohmann::ordered_json> TraceCapture::OfKind(std::string_view kind, std::string_view name) const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : events) {
        if (e["kind"] == kind && (name.empty() || e["name"] == name)) {
            out.push_back(e);
        }
    }
    return out;
}

void TraceLogSink::Write(const LogRecord& record) {
    Trace::Record("log", ToString(record.level), {{"message", record.message}});
}

}  // namespace Zundrel::Engine
