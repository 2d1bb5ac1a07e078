#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/result/Result.h"

#include <span>
#include <string>
#include <string_view>

namespace Zundrel::Engine::Crypto {

// Standard Base64 (RFC 4648 alphabet with '+' and '/'), padded with '=', one line with no breaks.
std::string Base64Encode(std::span<const std::byte> bytes);

// Decodes standard padded Base64. Spaces, tabs and line breaks are skipped (an editor may add a final
// newline); anything else outside the alphabet, a length that is not a multiple of four, misplaced padding
// and unused low bits that are not zero are refused, so each byte string has exactly one accepted encoding.
Result<Bytes> Base64Decode(std::string_view text);

}  // namespace Zundrel::Engine::Crypto
