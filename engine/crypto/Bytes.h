#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zundrel::Engine::Crypto {

using Bytes = std::vector<std::byte>;

// The bytes of a text as they are (UTF-8 stays UTF-8), viewed without copying.
inline std::span<const std::byte> AsBytes(std::string_view text) {
    return std::as_bytes(std::span<const char>(text.data(), text.size()));
}

Bytes ToBytes(std::string_view text);
std::string ToString(std::span<const std::byte> bytes);

// Two upper-case hexadecimal digits per byte, with the separator between pairs: {0x9E, 0x10}, "-" -> "9E-10".
std::string ToHexUpper(std::span<const std::byte> bytes, std::string_view separator = {});

}  // namespace Zundrel::Engine::Crypto
