#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/result/Result.h"

#include <cstddef>
#include <span>

namespace Zundrel::Engine::Crypto {

inline constexpr size_t kAes256KeySize = 32;
inline constexpr size_t kAesBlockSize = 16;

// AES-256 in ECB mode with PKCS7 padding and no IV: the save cipher's block layer. Output is byte-for-byte
// what `openssl enc -aes-256-ecb -K <hex>` writes. ECB has no integrity check: a wrong key or damaged data is
// caught only by the padding check on decrypt, which about one wrong key in 256 passes, so callers validate
// what they decode (the save loader parses it).

// A key of any length but 32 bytes is refused. The cipher text is the plain text padded up to whole blocks
// (one full block of padding when it is already a multiple of 16, so empty text gives 16 bytes).
Result<Bytes> Aes256EcbEncrypt(std::span<const std::byte> key, std::span<const std::byte> plainText);

// Refuses a wrong key length, a cipher text that is empty or not whole blocks, and padding that does not
// check out (wrong key or tampered data); never returns partial plain text.
Result<Bytes> Aes256EcbDecrypt(std::span<const std::byte> key, std::span<const std::byte> cipherText);

}  // namespace Zundrel::Engine::Crypto
