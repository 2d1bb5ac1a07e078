/*
 * Encodes bytes as Base64 and decodes it strictly, with OpenSSL doing the conversion in chunks.
 * Decoding first classifies each character through a table and copies all but white space to a
 * clean string, then checks length and padding, and only then converts.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace Zundrel::Engine::Crypto {

namespace {

// EVP takes int lengths; work in chunks that keep whole groups (3 bytes in, 4 characters out).
constexpr size_t kEncodeChunk = size_t{3} << 28;
constexpr size_t kDecodeChunk = size_t{4} << 28;

// The markers are negative so that they cannot be mistaken for the alphabet's values 0 to 63.
constexpr int kInvalid = -1;
constexpr int kPad = -2;
constexpr int kSkip = -3;

// Indexed by the unsigned character value, so bytes from 0x80 up have a slot too and stay invalid.
constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    table.fill(kInvalid);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    table['='] = kPad;
    for (const char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = kSkip;
    }
    return table;
}

constexpr std::array<int, 256> kTable = MakeTable();

// Keeps error messages printable: 'é' in UTF-8 starts with 0xC3 and is shown as "byte 0xC3".
std::string Describe(char c) {
    const auto value = static_cast<unsigned char>(c);
    if (value >= 0x20 && value < 0x7F) {
        return std::string("'") + c + "'";
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("byte 0x") + kDigits[value >> 4] + kDigits[value & 0x0F];
}

}  // namespace

std::string Base64Encode(std::span<const std::byte> bytes) {
    // Four characters for each started group of 3 bytes, plus one for the NUL that EVP_EncodeBlock
    // appends: 4 bytes need 4 * 2 + 1 = 9, and the resize below leaves 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    size_t written = 0;
    for (size_t offset = 0; offset < bytes.size(); offset += kEncodeChunk) {
        const size_t chunk = std::min(kEncodeChunk, bytes.size() - offset);
        // The returned count leaves out the NUL, so the next chunk overwrites it. Only the last
        // chunk can end in a partial group, which keeps padding out of the middle.
        written += static_cast<size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(text.data()) + written,
            reinterpret_cast<const unsigned char*>(bytes.data()) + offset, static_cast<int>(chunk)));
    }
    text.resize(written);
    return text;
}

Result<Bytes> Base64Decode(std::string_view text) {
    // Validate everything first so OpenSSL only ever sees clean, whole groups.
    std::string clean;
    clean.reserve(text.size());
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int code = kTable[static_cast<unsigned char>(text[i])];
        if (code == kSkip) {
            continue;
        }
        if (code == kInvalid) {
            // The offset counts skipped white space as well, so it points into the text as the
            // caller passed it.
            return Failure{"Base64: " + Describe(text[i]) + " at offset " + std::to_string(i) +
                           " is not a Base64 character"};
        }
        if (code == kPad) {
            ++padding;
        } else if (padding != 0) {
            // After the first '=' only more padding or white space may follow, so the padding
            // always sits at the end of clean.
            return Failure{"Base64: data after padding at offset " + std::to_string(i)};
        }
        clean.push_back(text[i]);
    }
    if (clean.size() % 4 != 0) {
        return Failure{"Base64: " + std::to_string(clean.size()) +
                       " characters (without white space) is not a multiple of 4"};
    }
    if (padding > 2) {
        return Failure{"Base64: " + std::to_string(padding) + " padding characters, at most 2 allowed"};
    }
    // The two checks above make the index below valid: at least 4 characters, of which at most 2
    // are padding.
    if (padding != 0) {
        // The last data character must not carry bits the padding says are unused.
        const int last = kTable[static_cast<unsigned char>(clean[clean.size() - padding - 1])];
        // One '=' leaves 2 spare bits, two leave 4. "QQ==" passes, as Q is 16 and its low four
        // bits are zero; "QR==" is refused, as R is 17.
        const int unusedMask = padding == 1 ? 0x03 : 0x0F;
        if ((last & unusedMask) != 0) {
            return Failure{"Base64: non-zero unused bits before the padding"};
        }
    }

    // Sized for full groups, since padded ones are written as 3 bytes too: "QQ==" yields 3, and
    // the last resize keeps 3 - 2 = 1.
    Bytes bytes(clean.size() / 4 * 3);
    size_t written = 0;
    for (size_t offset = 0; offset < clean.size(); offset += kDecodeChunk) {
        const size_t chunk = std::min(kDecodeChunk, clean.size() - offset);
        const int produced = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()) + written,
                                             reinterpret_cast<const unsigned char*>(clean.data()) + offset,
                                             static_cast<int>(chunk));
        if (produced < 0) {
            return Failure{"Base64: decoding failed"};
        }
        written += static_cast<size_t>(produced);
    }
    // EVP_DecodeBlock counts padded positions as zero bytes.
    bytes.resize(written - padding);
    return bytes;
}

}  // namespace Zundrel::Engine::Crypto
