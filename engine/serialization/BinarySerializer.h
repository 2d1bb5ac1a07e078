#pragma once

#include "engine/result/Result.h"
#include "engine/serialization/BinaryEnvelope.h"
#include "engine/serialization/BinaryInputArchive.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <cstddef>
#include <exception>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>
#include <type_traits>
#include <vector>

// The binary save back end's encoding: any value cereal can serialise (arithmetic values, std::string,
// std::vector, std::map, records with a serialize(Archive&) member or free function; include the cereal
// header of any other standard type used), written by cereal's portable binary archive in little-endian order
// behind a BinaryEnvelope header (magic, version, length, checksum).
namespace Zundrel::Engine::Serialization {

namespace Detail {

// Lets the cereal writer append straight into a byte vector.
class ByteSink final : public std::streambuf {
public:
    explicit ByteSink(std::vector<std::byte>& out) : out_(out) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            out_.push_back(static_cast<std::byte>(traits_type::to_char_type(c)));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        const auto* bytes = reinterpret_cast<const std::byte*>(data);
        out_.insert(out_.end(), bytes, bytes + size);
        return size;
    }

private:
    std::vector<std::byte>& out_;  // the payload being written
};

}  // namespace Detail

// The sealed encoding of value. Exceptions thrown by the value's own serialize functions pass through.
template <class T>
std::vector<std::byte> ToBinary(const T& value) {
    std::vector<std::byte> payload;
    {
        Detail::ByteSink sink(payload);
        std::ostream stream(&sink);
        cereal::PortableBinaryOutputArchive archive(
            stream, cereal::PortableBinaryOutputArchive::Options::LittleEndian());
        archive(value);
    }
    return BinaryEnvelope::Seal(payload);
}

// The value ToBinary encoded, or a message saying why the bytes are not one: another kind of file, a cut-off
// or damaged one, a length or value that does not fit, bytes left over after the value. Never throws for bad
// input and never sizes a container beyond what the input can hold.
template <class T>
Result<T> FromBinary(std::span<const std::byte> data) {
    static_assert(std::is_default_constructible_v<T>, "FromBinary loads into a default-constructed value");
    const Result<std::span<const std::byte>> payload = BinaryEnvelope::Open(data);
    if (!payload) {
        return Failure{"binary data: " + payload.Error()};
    }
    try {
        BinaryInputArchive archive(payload.Value());
        T value{};
        archive(value);
        if (archive.Remaining() != 0) {
            return Failure{"binary data: " + std::to_string(archive.Remaining()) +
                           " bytes left over after the value (written as another type?)"};
        }
        return value;
    } catch (const cereal::Exception& error) {
        return Failure{std::string("binary data: cannot decode: ") + error.what()};
    } catch (const std::exception& error) {
        return Failure{std::string("binary data: cannot decode (") + error.what() + ")"};
    }
}

}  // namespace Zundrel::Engine::Serialization
