#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/OpenSslError.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace Zundrel::Engine::Crypto {

Result<Bytes> RandomBytes(size_t count) {
    Bytes bytes(count);
    constexpr size_t kMaxChunk = INT_MAX;
    for (size_t offset = 0; offset < count; offset += kMaxChunk) {
        const size_t chunk = std::min(kMaxChunk, count - offset);
        if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()) + offset, static_cast<int>(chunk)) !=
            1) {
            return Failure{Detail::OpenSslFailure("random source unavailable")};
        }
    }
    return bytes;
}

Result<std::string> RandomAlphanumeric(size_t length) {
    // 248 = 4 * 62: bytes at or above it are dropped so every character keeps the same chance.
    constexpr unsigned kLimit = 256 - 256 % kAlphanumeric.size();
    std::string text;
    text.reserve(length);
    while (text.size() < length) {
        // Ask for a little more than needed; about 3% of bytes are dropped.
        const size_t missing = length - text.size();
        Result<Bytes> batch = RandomBytes(missing + missing / 16 + 8);
        if (!batch) {
            return Failure{batch.Error()};
        }
        for (const std::byte b : batch.Value()) {
            const auto value = std::to_integer<unsigned>(b);
            if (value < kLimit && text.size() < length) {
                text.push_back(kAlphanumeric[value % kAlphanumeric.size()]);
            }
        }
    }
    return text;
}

}  // namespace Zundrel::Engine::Crypto
