/*
 * Wraps a payload in a fixed header and checks that header again on the way back. Seal writes
 * magic, version, length and checksum in front of a copy of the payload. Open tests them in the
 * same order and returns a view of the payload, or a Failure for the first test that does not
 * hold. Both rely on the same little-endian helpers and Crc32, so the bytes do not depend on the
 * host's byte order.
 */
#include "engine/serialization/BinaryEnvelope.h"

#include <algorithm>
#include <string>

namespace Zundrel::Engine::Serialization {

namespace {

// Each entry is the CRC effect of one byte value, worked out bit by bit. For 128, seven shifts
// bring the bit down to 1 and the eighth step yields 0xEDB88320 itself.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        }
        table[i] = value;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Shifts rather than copies memory, so the result is the same on any host: 300 (0x012C) as
// uint32_t becomes 2C 01 00 00. T must be unsigned, and out needs room for sizeof(T) bytes.
template <class T>
void PutLittleEndian(std::byte* out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }
}

template <class T>
T GetLittleEndian(const std::byte* in) {
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<T>(std::to_integer<T>(in[i]) << (8 * i));
    }
    return value;
}

}  // namespace

// The register starts with all bits set and is inverted at the end; for empty input the two cancel
// out and the result is 0.
uint32_t Crc32(std::span<const std::byte> bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const std::byte b : bytes) {
        crc = kCrcTable[(crc ^ std::to_integer<uint32_t>(b)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

namespace BinaryEnvelope {

std::vector<std::byte> Seal(std::span<const std::byte> payload) {
    std::vector<std::byte> sealed(kHeaderSize + payload.size());
    std::copy(kMagic.begin(), kMagic.end(), sealed.begin());
    PutLittleEndian<uint32_t>(sealed.data() + 4, kVersion);
    PutLittleEndian<uint64_t>(sealed.data() + 8, payload.size());
    PutLittleEndian<uint32_t>(sealed.data() + 16, Crc32(payload));
    std::copy(payload.begin(), payload.end(), sealed.begin() + kHeaderSize);
    return sealed;
}

Result<std::span<const std::byte>> Open(std::span<const std::byte> sealed) {
    // Compares only the bytes present, so a buffer cut to "ZBI", or an empty one, passes here and
    // is reported as truncated below.
    const size_t magicBytes = std::min(sealed.size(), kMagic.size());
    if (!std::equal(sealed.begin(), sealed.begin() + magicBytes, kMagic.begin())) {
        return Failure{"not binary save data (no \"ZBIN\" magic at the start)"};
    }
    // Must come before the field reads below, which take bytes up to offset 19, and before the
    // subtraction that gives present.
    if (sealed.size() < kHeaderSize) {
        return Failure{"truncated: " + std::to_string(sealed.size()) + " bytes, the header alone takes " +
                       std::to_string(kHeaderSize)};
    }
    const auto version = GetLittleEndian<uint32_t>(sealed.data() + 4);
    if (version != kVersion) {
        return Failure{"format version " + std::to_string(version) + ", this build reads version " +
                       std::to_string(kVersion)};
    }
    const auto length = GetLittleEndian<uint64_t>(sealed.data() + 8);
    const size_t present = sealed.size() - kHeaderSize;
    if (length != present) {
        return Failure{std::string(length > present ? "truncated" : "trailing bytes") +
                       ": the header promises " + std::to_string(length) + " payload bytes, " +
                       std::to_string(present) + " are present"};
    }
    const std::span<const std::byte> payload = sealed.subspan(kHeaderSize);
    if (Crc32(payload) != GetLittleEndian<uint32_t>(sealed.data() + 16)) {
        return Failure{"checksum mismatch: the data is damaged"};
    }
    // This is a view into sealed, not a copy, so the caller's buffer must outlive its use.
    return payload;
}

}  // namespace BinaryEnvelope

}  // namespace Zundrel::Engine::Serialization
