#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/result/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Zundrel::Engine::Crypto {

// The 62 characters per-install keys are drawn from.
inline constexpr std::string_view kAlphanumeric =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Bytes from the operating system's cryptographic random source; fails only when that source is unavailable.
Result<Bytes> RandomBytes(size_t count);

// A string of the given length, each character drawn from kAlphanumeric with equal chances (no modulo bias).
Result<std::string> RandomAlphanumeric(size_t length);

}  // namespace Zundrel::Engine::Crypto
