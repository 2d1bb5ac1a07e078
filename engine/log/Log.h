#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zundrel::Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view ToString(LogLevel level);

// One line as it reaches the sinks.
struct LogRecord {
    LogLevel level;
    std::string message;
};

// Where log lines go: stderr, a file, a test's capture, the runner's trace.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

// The engine log: every line goes to every sink whose level it reaches.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Sinks are owned by whoever adds them and must be removed before they die.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Lines below this level are dropped before reaching any sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
};

// Writes "[level] message" lines to stderr.
class StderrSink final : public LogSink {
public:
    void Write(const LogRecord& record) override;
};

// Appends lines to a file, flushed per line so a crash keeps them.
class FileSink final : public LogSink {
public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    void Write(const LogRecord& record) override;
    bool IsOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_;  // null when the file could not be opened
};

// Keeps every line for a test to inspect; registers itself for its lifetime.
class CaptureSink final : public LogSink {
public:
    CaptureSink();
    ~CaptureSink() override;
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    void Write(const LogRecord& record) override { records.push_back(record); }
    // True when some captured line at the level (or any level) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { records.clear(); }

    std::vector<LogRecord> records;  // every line since creation or the last Clear
};

}  // namespace Zundrel::Engine
