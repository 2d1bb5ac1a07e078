/*
 * Checks AES-256 in ECB mode with padding against known cipher texts, by round trips and by input
 * that must be refused. Encrypt and decrypt return a Result, so each test asserts success before
 * it reads the value, or asserts failure and looks for a part of the message. The two keys at the
 * top are shared by all tests.
 */
#include "engine/crypto/Aes.h"

#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Zundrel::Engine::Crypto {
namespace {

// Reads two digits per byte, so "0a1f" gives 0x0a and 0x1f. A single digit left at the end is
// dropped, and a pair that starts with no hex digit makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::byte>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

const Bytes kKeyA = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
// A key as the game makes them: 32 ASCII letters and digits taken as bytes.
const Bytes kKeyB = ToBytes("0123456789abcdefghijklmnopqrstuv");

Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Gives 7, 138, 13 and so on. As 131 is odd, the values repeat only after 256 bytes, so
        // neighbouring blocks differ and a mixed-up block order would show.
        bytes[i] = static_cast<std::byte>((i * 131 + 7) & 0xFF);
    }
    return bytes;
}

// Vectors written by `printf '<text>' | openssl enc -aes-256-ecb -K <key hex> | base64`.
struct Vector {
    // Points at one of the constant keys above and does not own it.
    const Bytes* key;
    std::string plainText;
    std::string cipherBase64;
};

TEST(AesTest, MatchesOpenSslCommandLineVectors) {
    const std::vector<Vector> vectors = {
        {&kKeyA, "", "nzt1BJJvi9NuMRjpA6TNSg=="},
        {&kKeyA, "a", "mnW87AO8/yfabktYcgHB7w=="},
        {&kKeyA, "0123456789abcdef", "2MlXWOM1PlMPpSvRDnO5hp87dQSSb4vTbjEY6QOkzUo="},
        {&kKeyA, R"({"music":1,"name":"Zoe"})", "jMiNoKm4VRLlQ3ZMkClB1QkPZEuPdyCjImSpevyZwRE="},
        {&kKeyB, "Hello, world", "UhAGav0HZvg27IpTZY7jhQ=="},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.plainText);
        const Result<Bytes> encrypted = Aes256EcbEncrypt(*v.key, AsBytes(v.plainText));
        ASSERT_TRUE(encrypted) << encrypted.Error();
        EXPECT_EQ(Base64Encode(encrypted.Value()), v.cipherBase64);

        const Result<Bytes> cipher = Base64Decode(v.cipherBase64);
        ASSERT_TRUE(cipher) << cipher.Error();
        const Result<Bytes> decrypted = Aes256EcbDecrypt(*v.key, cipher.Value());
        ASSERT_TRUE(decrypted) << decrypted.Error();
        EXPECT_EQ(ToString(decrypted.Value()), v.plainText);
    }
}

TEST(AesTest, FirstBlockIsTheFips197Aes256Example) {
    const Result<Bytes> encrypted = Aes256EcbEncrypt(kKeyA, FromHex("00112233445566778899aabbccddeeff"));
    ASSERT_TRUE(encrypted) << encrypted.Error();
    // Padding is added even when the plain text fills its block, so 16 bytes become 32. Only the
    // first block can be compared with the standard's example.
    ASSERT_EQ(encrypted.Value().size(), 32u);
    const Bytes firstBlock(encrypted.Value().begin(), encrypted.Value().begin() + 16);
    EXPECT_EQ(firstBlock, FromHex("8ea2b7ca516745bfeafc49904b496089"));
}

TEST(AesTest, RoundTripsEverySizeAroundTheBlockEdges) {
    for (const size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u, 1u << 20}) {
        SCOPED_TRACE(size);
        const Bytes plain = Pattern(size);
        const Result<Bytes> encrypted = Aes256EcbEncrypt(kKeyB, plain);
        ASSERT_TRUE(encrypted) << encrypted.Error();
        // There is always at least one byte of padding: 15 bytes give 16, 16 give 32, and an empty
        // text still gives 16.
        EXPECT_EQ(encrypted.Value().size(), (size / 16 + 1) * 16);
        const Result<Bytes> decrypted = Aes256EcbDecrypt(kKeyB, encrypted.Value());
        ASSERT_TRUE(decrypted) << decrypted.Error();
        EXPECT_EQ(decrypted.Value(), plain);
    }
}

TEST(AesTest, RefusesKeysThatAreNot32Bytes) {
    // A valid cipher text, so that the decryptions below can fail only because of the key.
    const Result<Bytes> cipher = Aes256EcbEncrypt(kKeyA, AsBytes("x"));
    ASSERT_TRUE(cipher);
    // 16 and 24 bytes are proper AES key sizes, but not for AES-256, so they must be refused as
    // well.
    for (const size_t size : {0u, 16u, 24u, 31u, 33u, 64u}) {
        SCOPED_TRACE(size);
        const Bytes key = Pattern(size);
        const Result<Bytes> encrypted = Aes256EcbEncrypt(key, AsBytes("secret"));
        ASSERT_FALSE(encrypted);
        EXPECT_NE(encrypted.Error().find("key must be 32 bytes, got " + std::to_string(size)),
                  std::string::npos)
            << encrypted.Error();
        EXPECT_FALSE(Aes256EcbDecrypt(key, cipher.Value()));
    }
}

TEST(AesTest, RefusesCipherTextThatDoesNotDecryptCleanly) {
    const Bytes good = Base64Decode("jMiNoKm4VRLlQ3ZMkClB1QkPZEuPdyCjImSpevyZwRE=").Value();
    Bytes lastByteChanged = good;
    // Changing any bit of a cipher block scrambles the whole block on decryption, and here that
    // block carries the padding.
    lastByteChanged.back() ^= std::byte{0x03};
    // Puts the second block first. The text then ends with the block {"music":1,"name, whose last
    // byte is the letter e, or 101, which is no valid padding length for a block of 16.
    Bytes blocksSwapped(good.begin() + 16, good.end());
    blocksSwapped.insert(blocksSwapped.end(), good.begin(), good.begin() + 16);
    // 31 bytes, which is no whole number of blocks. This and the empty input are refused for their
    // length, not for their padding.
    const Bytes partialBlock(good.begin(), good.end() - 1);

    // Each case was checked to fail with `openssl enc -d` as well.
    const std::vector<std::pair<std::string, std::pair<const Bytes*, Bytes>>> cases = {
        {"padding", {&kKeyB, good}},  // the right cipher text under another key
        {"padding", {&kKeyA, lastByteChanged}},
        {"padding", {&kKeyA, blocksSwapped}},
        {"16-byte blocks", {&kKeyA, partialBlock}},
        {"16-byte blocks", {&kKeyA, Bytes{}}},
    };
    for (const auto& [expected, input] : cases) {
        SCOPED_TRACE(expected + " / " + std::to_string(input.second.size()));
        const Result<Bytes> decrypted = Aes256EcbDecrypt(*input.first, input.second);
        ASSERT_FALSE(decrypted);
        EXPECT_NE(decrypted.Error().find(expected), std::string::npos) << decrypted.Error();
    }
    // A failure leaves no OpenSSL error behind to confuse the next call.
    EXPECT_TRUE(Aes256EcbDecrypt(kKeyA, good));
}

}  // namespace
}  // namespace Zundrel::Engine::Crypto
