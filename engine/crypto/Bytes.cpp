/*
 * Copies text to bytes and back unchanged, and spells bytes out as hexadecimal pairs.
 */
#include "engine/crypto/Bytes.h"

namespace Zundrel::Engine::Crypto {

Bytes ToBytes(std::string_view text) {
    const auto bytes = AsBytes(text);
    return Bytes(bytes.begin(), bytes.end());
}

// The length comes from the span, so zero bytes inside the data are kept.
std::string ToString(std::span<const std::byte> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string ToHexUpper(std::span<const std::byte> bytes, std::string_view separator) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    if (bytes.empty()) {
        return text;
    }
    // Reserves for one separator more than is written: two bytes with "-" reserve 6 for the 5
    // characters of "9E-10".
    text.reserve(bytes.size() * (2 + separator.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            text.append(separator);
        }
        const auto value = std::to_integer<unsigned>(bytes[i]);
        text.push_back(kDigits[value >> 4]);
        text.push_back(kDigits[value & 0x0F]);
    }
    return text;
}

}  // namespace Zundrel::Engine::Crypto
