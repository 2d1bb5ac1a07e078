#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/serialization/BinarySerializer.h"
#include "engine/serialization/JsonSerializer.h"
#include "foundation/interface/ISaveRecord.h"

namespace Zundrel::Data::Persistence {

// Lets the back ends store any record that declares its fields (JSON) and has a serialize function
// (binary). Reads are all or nothing: the record changes only when the whole text or file was understood.
template <class T>
class SaveRecord final : public ISaveRecord {
public:
    explicit SaveRecord(T& record) : record_(record) {}

    std::string ToJsonText() const override { return Engine::ToJson(record_, true); }

    Engine::Status ReadJsonText(std::string_view text, const std::string& source) override {
        try {
            Engine::Result<T> read = Engine::FromJson<T>(text, source);
            if (!read) {
                return Engine::Failure{read.Error()};
            }
            record_ = std::move(read).Value();
            return {};
        } catch (const std::exception& e) {
            return Engine::Failure{source + ": cannot read the record (" + e.what() + ")"};
        }
    }

    std::vector<std::byte> ToBinary() const override { return Engine::Serialization::ToBinary(record_); }

    Engine::Status ReadBinary(std::span<const std::byte> bytes, const std::string& source) override {
        Engine::Result<T> read = Engine::Serialization::FromBinary<T>(bytes);
        if (!read) {
            return Engine::Failure{source + ": " + read.Error()};
        }
        record_ = std::move(read).Value();
        return {};
    }

private:
    T& record_;
};

}  // namespace Zundrel::Data::Persistence
