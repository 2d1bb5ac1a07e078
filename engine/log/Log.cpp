/*
 * Hands log messages to the registered sinks, all through one shared state created on first use.
 * Log::Write drops lines below the minimum level, builds one record and passes it to the sinks in
 * the order they were added. The state holds plain pointers, so a sink must stay alive while it is
 * registered; CaptureSink ties the two together in its constructor and destructor.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace Zundrel::Engine {

namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    LogLevel minimum = LogLevel::Info;
    StderrSink stderrSink;
    bool stderrInstalled = false;
};

LogState& State() {
    static LogState state;
    // Runs on the first access of any kind, so stderr comes before every added sink, and the flag
    // keeps it from being added twice.
    if (!state.stderrInstalled) {
        state.stderrInstalled = true;
        state.sinks.push_back(&state.stderrSink);
    }
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Relies on the levels rising with severity: with the minimum at Warning (2), an Info line (1)
    // is dropped.
    if (level < state.minimum) {
        return;
    }
    const LogRecord record{level, std::string(message)};
    // A sink may remove itself while writing; iterate over a copy of the small list.
    const std::vector<LogSink*> sinks = state.sinks;
    // Because of the copy, a sink added during this loop gets only later lines.
    for (LogSink* sink : sinks) {
        sink->Write(record);
    }
}

void Log::AddSink(LogSink* sink) {
    State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    // Removes every occurrence, so a sink added twice is gone after one call; an unknown pointer
    // changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel Log::MinimumLevel() {
    return State().minimum;
}

void StderrSink::Write(const LogRecord& record) {
    // A string_view need not end in a null character, so its length is passed as the precision,
    // which printf expects as an int.
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(record.level).size()),
                 ToString(record.level).data(), record.message.c_str());
}

FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileSink::~FileSink() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void FileSink::Write(const LogRecord& record) {
    // When the file did not open, lines are dropped silently; IsOpen tells the owner.
    if (file_ == nullptr) {
        return;
    }
    std::fprintf(file_, "[%.*s] %s\n", static_cast<int>(ToString(record.level).size()),
                 ToString(record.level).data(), record.message.c_str());
    std::fflush(file_);
}

CaptureSink::CaptureSink() {
    Log::AddSink(this);
}
CaptureSink::~CaptureSink() {
    Log::RemoveSink(this);
}

bool CaptureSink::Contains(std::string_view text) const {
    // An empty text is found in any message, so the result is then true as soon as one line was
    // captured.
    return std::any_of(records.begin(), records.end(),
                       [&](const LogRecord& r) { return r.message.find(text) != std::string::npos; });
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(text) != std::string::npos;
    });
}

// Counts exactly this level, so errors are not included in the warnings.
size_t CaptureSink::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(records.begin(), records.end(), [&](const LogRecord& r) { return r.level == level; }));
}

}  // namespace Zundrel::Engine
