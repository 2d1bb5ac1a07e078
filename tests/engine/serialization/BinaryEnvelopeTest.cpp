/*
 * Pins the binary envelope down to its bytes: the checksum against known values, the header
 * against a literal layout, and Open against damaged copies of what Seal produced.
 */
#include "engine/serialization/BinaryEnvelope.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Zundrel::Engine::Serialization {
namespace {

std::span<const std::byte> Bytes(std::string_view text) {
    return std::as_bytes(std::span<const char>(text.data(), text.size()));
}

TEST(BinaryEnvelopeTest, Crc32MatchesTheStandardCheckValues) {
    EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes("")), 0u);
    EXPECT_EQ(Crc32(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(BinaryEnvelopeTest, HeaderLayoutIsFixed) {
    const std::vector<std::byte> sealed = BinaryEnvelope::Seal(Bytes("123456789"));
    // Integers are stored low byte first, so the checksum 0xCBF43926 appears as 26 39 F4 CB. The
    // header takes 4 + 4 + 8 + 4 = 20 bytes, which with the 9 payload bytes makes 29.
    const std::vector<std::byte> expected = {
        std::byte{'Z'},  std::byte{'B'},  std::byte{'I'},  std::byte{'N'},  // magic
        std::byte{1},    std::byte{0},    std::byte{0},    std::byte{0},    // version
        std::byte{9},    std::byte{0},    std::byte{0},    std::byte{0},    // payload length
        std::byte{0},    std::byte{0},    std::byte{0},    std::byte{0},
        std::byte{0x26}, std::byte{0x39}, std::byte{0xF4}, std::byte{0xCB},  // CRC-32
    };
    ASSERT_EQ(sealed.size(), expected.size() + 9);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), sealed.begin()));
    const auto payload = BinaryEnvelope::Open(sealed);
    ASSERT_TRUE(payload) << payload.Error();
    EXPECT_EQ(payload.Value().size(), 9u);
}

TEST(BinaryEnvelopeTest, EveryFlippedBitIsCaught) {
    const std::vector<std::byte> sealed = BinaryEnvelope::Seal(Bytes("a small save payload"));
    for (size_t i = 0; i < sealed.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            // Starts from the intact bytes each time, so that exactly one bit differs. With 20
            // header bytes and 20 payload bytes that makes 320 copies, header bits included.
            std::vector<std::byte> damaged = sealed;
            damaged[i] ^= static_cast<std::byte>(1 << bit);
            ASSERT_FALSE(BinaryEnvelope::Open(damaged)) << "byte " << i << " bit " << bit;
        }
    }
}

}  // namespace
}  // namespace Zundrel::Engine::Serialization
