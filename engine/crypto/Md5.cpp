/*
 * Hashes bytes with MD5 through OpenSSL, and builds a printable digest of a text by reducing it to
 * ASCII, hashing that and writing dashed hexadecimal pairs.
 */
#include "engine/crypto/Md5.h"

#include "engine/crypto/Bytes.h"
#include "engine/crypto/OpenSslError.h"
#include "engine/text/Utf8.h"

#include <openssl/evp.h>

namespace Zundrel::Engine::Crypto {

Result<Md5Digest> Md5(std::span<const std::byte> bytes) {
    Md5Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &size,
                   EVP_md5(), nullptr) != 1 ||
        size != digest.size()) {
        return Failure{Detail::OpenSslFailure("MD5: digest failed")};
    }
    return digest;
}

std::string ToAsciiWithQuestionMarks(std::string_view utf8) {
    std::string ascii;
    ascii.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            ascii.push_back(static_cast<char>(byte));
            ++i;
            continue;
        }
        // A length of 0 still moves on by one byte, so the loop ends on malformed text too. The
        // two bytes of 'é' give one '?'.
        const size_t length = Utf8::SequenceLength(utf8, i);
        ascii.push_back('?');
        i += length == 0 ? 1 : length;
    }
    return ascii;
}

Result<std::string> Md5DashedHex(std::string_view text) {
    // AsBytes only views the temporary string, which lives until the end of this statement, after
    // Md5 has returned.
    const Result<Md5Digest> digest = Md5(AsBytes(ToAsciiWithQuestionMarks(text)));
    if (!digest) {
        return Failure{digest.Error()};
    }
    return ToHexUpper(digest.Value(), "-");
}

}  // namespace Zundrel::Engine::Crypto
