#pragma once

#include "engine/result/Result.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Zundrel::Engine::Crypto {

using Md5Digest = std::array<std::byte, 16>;

// The MD5 digest (RFC 1321) of the bytes. Fails only when the crypto library offers no MD5 (a FIPS-only
// setup).
Result<Md5Digest> Md5(std::span<const std::byte> bytes);

// The text as ASCII: each UTF-8 character outside ASCII becomes one '?', and so does each byte that is not
// part of a well-formed UTF-8 sequence.
std::string ToAsciiWithQuestionMarks(std::string_view utf8);

// The digest form saves and device ids use: MD5 of ToAsciiWithQuestionMarks(text), as upper-case hex pairs
// joined by '-' (47 characters, "90-01-50-...").
Result<std::string> Md5DashedHex(std::string_view text);

}  // namespace Zundrel::Engine::Crypto
