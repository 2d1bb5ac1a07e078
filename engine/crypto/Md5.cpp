#include "engine/crypto/Md5.h"

#include "engine/crypto/Bytes.h"
#include "engine/crypto/OpenSslError.h"

#include <openssl/evp.h>

namespace Zundrel::Engine::Crypto {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when there is none.
size_t SequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    unsigned char minSecond = 0x80;
    unsigned char maxSecond = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minSecond = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        maxSecond = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minSecond = lead == 0xF0 ? 0x90 : 0x80;
        maxSecond = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < minSecond || second > maxSecond) {
        return 0;
    }
    for (size_t k = 2; k < length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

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
        const size_t length = SequenceLength(utf8, i);
        ascii.push_back('?');
        i += length == 0 ? 1 : length;
    }
    return ascii;
}

Result<std::string> Md5DashedHex(std::string_view text) {
    const Result<Md5Digest> digest = Md5(AsBytes(ToAsciiWithQuestionMarks(text)));
    if (!digest) {
        return Failure{digest.Error()};
    }
    return ToHexUpper(digest.Value(), "-");
}

}  // namespace Zundrel::Engine::Crypto
