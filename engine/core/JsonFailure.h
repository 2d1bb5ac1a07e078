#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace Zundrel::Engine {

// What a JSON library failure says, for a data error. Malformed text already carries its line and column;
// a number out of range ("1e400") carries only the number, so its first place in the text is added.
inline std::string JsonFailureText(const std::exception& failure, std::string_view text) {
    std::string message = failure.what();
    const size_t open = message.find(" parsing '");
    if (message.find("line ") != std::string::npos || open == std::string::npos) {
        return message;
    }
    const size_t start = open + std::string_view(" parsing '").size();
    const size_t end = message.find('\'', start);
    if (end == std::string::npos || end == start) {
        return message;
    }
    const size_t at = text.find(std::string_view(message).substr(start, end - start));
    if (at == std::string_view::npos) {
        return message;
    }
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return message + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace Zundrel::Engine
