#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine::Testing {

// A fresh directory for one test, removed with its contents afterwards.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = "/tmp/zundrel-sdk-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Every line of a JSON-lines file, parsed.
inline std::vector<Json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(Json::parse(line));
    }
    return lines;
}

// Advances a hand-held clock one frame at a time.
inline void Tick(Clock& clock, float unscaled = 0.1f, double real = 0.1) {
    clock.BeginFrame(unscaled, real);
}

}  // namespace Zundrel::Engine::Testing
