/*
 * Opens its file on the first Append and keeps it open until destruction; the first failure to
 * open or write sets failed_, which turns later calls away.
 */
#include "engine/sdk/JsonLinesFile.h"

#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

JsonLinesFile::~JsonLinesFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

bool JsonLinesFile::Append(const Json& line) {
    if (failed_) {
        return false;
    }
    if (file_ == nullptr) {
        std::error_code error;
        // A bare file name has no parent folder to create. A failure here does not throw; fopen
        // then decides, and the error text only completes its message.
        if (path_.has_parent_path()) {
            std::filesystem::create_directories(path_.parent_path(), error);
        }
        // Append mode keeps the lines of earlier runs.
        file_ = std::fopen(path_.c_str(), "ab");
        if (file_ == nullptr) {
            failed_ = true;
            Log::Error("Cannot open '" + path_.string() + "' for writing" +
                       (error ? ": " + error.message() : std::string()) + "; its lines are dropped");
            return false;
        }
    }
    // Bad UTF-8 in a name or value is replaced rather than thrown: a log line must not stop the game.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    // The write may only reach the stream's buffer, so a full disk can first show up in the flush.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        failed_ = true;
        Log::Error("Cannot write to '" + path_.string() + "'; its lines are dropped");
        return false;
    }
    return true;
}

}  // namespace Zundrel::Engine::Sdk
