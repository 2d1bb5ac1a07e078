/*
 * Decodes cereal's portable binary format from a span, moving offset_ forward as values are read.
 * Scalars, bools and raw blocks all go through LoadBytes, which refuses to read past the end.
 * Container sizes additionally pass CheckLength straight after their prefix is read. Failures are
 * thrown as cereal::Exception, which FromBinary turns into a Failure.
 */
#include "engine/serialization/BinaryInputArchive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace Zundrel::Engine::Serialization {

// The first byte is read through the archive itself, so values start at offset 1. An empty span
// fails in LoadBytes, with 1 byte needed and 0 left.
BinaryInputArchive::BinaryInputArchive(std::span<const std::byte> data)
    : cereal::InputArchive<BinaryInputArchive, cereal::AllowEmptyClassElision>(this), data_(data) {
    uint8_t littleEndian = 0;
    (*this)(littleEndian);
    if (littleEndian != 1) {
        throw cereal::Exception("endianness byte is " + std::to_string(littleEndian) +
                                ", only little-endian data (1) is written");
    }
}

void BinaryInputArchive::LoadBytes(void* out, uint64_t size, size_t elementSize) {
    // Compared as 64 bits before size is narrowed to size_t, and without adding it to offset_, so
    // a huge size cannot wrap around.
    if (size > Remaining()) {
        throw cereal::Exception("needs " + std::to_string(size) + " bytes at offset " +
                                std::to_string(offset_) + ", only " + std::to_string(Remaining()) + " left");
    }
    if (size == 0) {
        return;  // an empty container's data() may be null, which memcpy must not see
    }
    std::memcpy(out, data_.data() + offset_, static_cast<size_t>(size));
    offset_ += static_cast<size_t>(size);
    if constexpr (std::endian::native == std::endian::big) {
        auto* bytes = static_cast<unsigned char*>(out);
        for (uint64_t i = 0; i + elementSize <= size; i += elementSize) {
            std::reverse(bytes + i, bytes + i + elementSize);
        }
    } else {
        (void)elementSize;
    }
}

// Expects the length prefix to have just been read, which is why the message steps back by its
// size to name where it began. With 40 bytes left, a length of 1000 is refused.
void BinaryInputArchive::CheckLength(uint64_t length) const {
    if (length > Remaining()) {
        throw cereal::Exception("length " + std::to_string(length) + " at offset " +
                                std::to_string(offset_ - sizeof(cereal::size_type)) + " is more than the " +
                                std::to_string(Remaining()) + " bytes left");
    }
}

void CEREAL_LOAD_FUNCTION_NAME(BinaryInputArchive& archive, bool& value) {
    uint8_t byte = 0;
    // Taken before LoadBytes moves past the byte, so the message points at the byte itself.
    const size_t offset = archive.Offset();
    archive.LoadBytes(&byte, 1, 1);
    if (byte > 1) {
        throw cereal::Exception("bool at offset " + std::to_string(offset) + " holds " +
                                std::to_string(byte));
    }
    value = byte == 1;
}

namespace Detail {

// Runs after the block is copied and looks at it as unsigned char, never as bool. offset is where
// the block began in the input, so offset + i names the bad byte.
void CheckBools(const void* data, uint64_t count, size_t offset) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (uint64_t i = 0; i < count; ++i) {
        if (bytes[i] > 1) {
            throw cereal::Exception("bool at offset " + std::to_string(offset + i) + " holds " +
                                    std::to_string(bytes[i]));
        }
    }
}

}  // namespace Detail

}  // namespace Zundrel::Engine::Serialization
