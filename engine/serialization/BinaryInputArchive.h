#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace Zundrel::Engine::Serialization {

// Reads what cereal::PortableBinaryOutputArchive writes (little-endian option), but from a byte span and with
// every length checked: a length prefix larger than the bytes left is refused before any container is sized,
// so a damaged or hostile save cannot make the loader allocate more than a small multiple of its own size.
// Bools other than 0 and 1 are refused too. Every refusal is a cereal::Exception saying what failed and
// where.
//
// Known limit: a container of elements that encode to no bytes at all (empty records) cannot hold more
// elements than there are bytes after its length.
class BinaryInputArchive : public cereal::InputArchive<BinaryInputArchive, cereal::AllowEmptyClassElision> {
public:
    // Reads the leading endianness byte; only little-endian data (1) is accepted.
    explicit BinaryInputArchive(std::span<const std::byte> data);

    // Copies size bytes out, swapping each elementSize group on a big-endian host.
    void LoadBytes(void* out, uint64_t size, size_t elementSize);
    // Refuses a container length that cannot fit in what is left (each element takes at least one byte).
    void CheckLength(uint64_t length) const;
    size_t Offset() const { return offset_; }
    size_t Remaining() const { return data_.size() - offset_; }

private:
    std::span<const std::byte> data_;  // the whole payload, endianness byte included
    size_t offset_ = 0;                // the next byte to read
};

template <class T>
std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>> CEREAL_LOAD_FUNCTION_NAME(
    BinaryInputArchive& archive, T& value) {
    static_assert(!std::is_floating_point_v<T> || std::numeric_limits<T>::is_iec559);
    archive.LoadBytes(std::addressof(value), sizeof(T), sizeof(T));
}

// A byte other than 0 or 1 in a bool is damage; reading it as a bool would be undefined behaviour.
void CEREAL_LOAD_FUNCTION_NAME(BinaryInputArchive& archive, bool& value);

template <class T>
void CEREAL_SERIALIZE_FUNCTION_NAME(BinaryInputArchive& archive, cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(BinaryInputArchive& archive, cereal::SizeTag<T>& tag) {
    archive(tag.size);
    archive.CheckLength(static_cast<uint64_t>(tag.size));
}

namespace Detail {
void CheckBools(const void* data, uint64_t count, size_t offset);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(BinaryInputArchive& archive, cereal::BinaryData<T>& block) {
    using Element = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(!std::is_floating_point_v<Element> || std::numeric_limits<Element>::is_iec559);
    const size_t offset = archive.Offset();
    archive.LoadBytes(block.data, block.size, sizeof(Element));
    if constexpr (std::is_same_v<Element, bool>) {
        Detail::CheckBools(block.data, block.size, offset);
    }
}

}  // namespace Zundrel::Engine::Serialization

CEREAL_REGISTER_ARCHIVE(Zundrel::Engine::Serialization::BinaryInputArchive)

// Pairs the reader with the writer it reads, for types that save and load through a "minimal" value (enums).
namespace cereal::traits::detail {
template <>
struct get_output_from_input<Zundrel::Engine::Serialization::BinaryInputArchive> {
    using type = cereal::PortableBinaryOutputArchive;
};
}  // namespace cereal::traits::detail
