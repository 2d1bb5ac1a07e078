/*
 * Encrypts and decrypts whole buffers with AES-256 in ECB mode through OpenSSL's EVP interface.
 * Both public functions only pick a direction; Run checks the sizes, sets up a context, feeds the
 * input in chunks and lets the final call add or strip the padding. Output is returned only after
 * that final call has succeeded, so a failure carries a message and no data.
 */
#include "engine/crypto/Aes.h"

#include "engine/crypto/OpenSslError.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace Zundrel::Engine::Crypto {

namespace {

// Lets the early failure returns in Run free the context without a call of their own.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// EVP takes int lengths; feed bigger inputs in whole-block chunks.
constexpr size_t kMaxChunk = size_t{1} << 30;

// The values are passed straight on as the enc argument of EVP_CipherInit_ex, where 1 encrypts and
// 0 decrypts, so they must not change.
enum class Direction { Encrypt = 1, Decrypt = 0 };

Result<Bytes> Run(Direction direction, std::span<const std::byte> key, std::span<const std::byte> input) {
    const char* const verb = direction == Direction::Encrypt ? "AES-256 encrypt" : "AES-256 decrypt";
    if (key.size() != kAes256KeySize) {
        return Failure{std::string(verb) + ": key must be " + std::to_string(kAes256KeySize) +
                       " bytes, got " + std::to_string(key.size())};
    }
    // Padded cipher text holds at least one block, so empty input cannot be valid here. Plain text
    // may have any length, zero included.
    if (direction == Direction::Decrypt && (input.empty() || input.size() % kAesBlockSize != 0)) {
        return Failure{std::string(verb) + ": cipher text of " + std::to_string(input.size()) +
                       " bytes is not a whole, non-zero number of 16-byte blocks"};
    }

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) {
        return Failure{Detail::OpenSslFailure(std::string(verb) + ": cannot create a cipher context")};
    }
    const auto* keyData = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, keyData, nullptr,
                          static_cast<int>(direction)) != 1) {
        return Failure{Detail::OpenSslFailure(std::string(verb) + ": cannot set up the cipher")};
    }

    // Room for the largest result: encryption adds 1 to 16 bytes of padding, so 16 bytes in give
    // 32 out, and so do 20.
    Bytes output(input.size() + kAesBlockSize);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    size_t written = 0;
    // Output is placed by written, not by offset, because decryption holds the last block back for
    // the final call: 32 bytes in give 16 here. Empty plain text skips the loop and gets its one
    // block from the final call.
    for (size_t offset = 0; offset < input.size(); offset += kMaxChunk) {
        const size_t chunk = std::min(kMaxChunk, input.size() - offset);
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), out + written, &produced,
                             reinterpret_cast<const unsigned char*>(input.data()) + offset,
                             static_cast<int>(chunk)) != 1) {
            return Failure{Detail::OpenSslFailure(std::string(verb) + ": cipher update failed")};
        }
        written += static_cast<size_t>(produced);
    }
    int produced = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &produced) != 1) {
        if (direction == Direction::Decrypt) {
            // This message is built without OpenSslFailure, which would have emptied the queue; a
            // leftover entry would show up as the reason for some later failure.
            Detail::ClearOpenSslErrors();
            return Failure{std::string(verb) + ": padding does not check out (wrong key or damaged data)"};
        }
        return Failure{Detail::OpenSslFailure(std::string(verb) + ": cipher final failed")};
    }
    written += static_cast<size_t>(produced);
    output.resize(written);
    return output;
}

}  // namespace

Result<Bytes> Aes256EcbEncrypt(std::span<const std::byte> key, std::span<const std::byte> plainText) {
    return Run(Direction::Encrypt, key, plainText);
}

Result<Bytes> Aes256EcbDecrypt(std::span<const std::byte> key, std::span<const std::byte> cipherText) {
    return Run(Direction::Decrypt, key, cipherText);
}

}  // namespace Zundrel::Engine::Crypto
