#pragma once

#include "engine/result/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Zundrel::Engine::Serialization {

// The 20-byte header in front of every binary save, so a file of another kind, another format version, a
// cut-off copy or flipped bits are refused before any decoding. All fields little-endian:
//   0  magic "ZBIN"      4  format version (uint32)      8  payload length (uint64)      16  CRC-32 of the
//   payload
namespace BinaryEnvelope {

inline constexpr std::array<std::byte, 4> kMagic = {std::byte{'Z'}, std::byte{'B'}, std::byte{'I'},
                                                    std::byte{'N'}};
inline constexpr uint32_t kVersion = 1;
inline constexpr size_t kHeaderSize = 20;

// The header for payload followed by the payload.
std::vector<std::byte> Seal(std::span<const std::byte> payload);

// The payload inside a sealed buffer, or why the buffer is not one: wrong magic, another version, fewer or
// more bytes than the header promises, a checksum that does not match.
Result<std::span<const std::byte>> Open(std::span<const std::byte> sealed);

}  // namespace BinaryEnvelope

// CRC-32 as zlib and PNG compute it (reflected polynomial 0xEDB88320): "123456789" gives 0xCBF43926.
uint32_t Crc32(std::span<const std::byte> bytes);

}  // namespace Zundrel::Engine::Serialization
