#pragma once

#include <string>
#include <string_view>

namespace Zundrel::Utils {

// Every occurrence of `from` in `text` replaced by `to`, as plain text: braces and percent signs in a
// translation or a level code are never read as a format. An empty `from` changes nothing.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return text;
    }
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace Zundrel::Utils
