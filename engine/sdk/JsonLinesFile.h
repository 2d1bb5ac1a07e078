#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/core/Fields.h"

namespace Zundrel::Engine::Sdk {

// A local log of JSON objects, one per line, appended and flushed line by line so a crash keeps
// everything written before it. Opened on the first line; its folder is made when missing.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // False (logged once) when the file cannot be written.
    bool Append(const Json& line);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;  // the failure was logged; later lines are dropped quietly
};

}  // namespace Zundrel::Engine::Sdk
