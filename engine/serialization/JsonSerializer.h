#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/result/Result.h"

// Records as JSON text: the fields a record declares (DeclareFields), in declaration order,
// pretty-printed with 4 spaces as the save files are. A record may leave fields out of its JSON:
//     static constexpr bool kJsonSkipsDictionaries = true;       // every std::map field
//     static constexpr std::string_view kJsonSkip[] = {"mergeType"};  // fields by name
// Skipped fields are neither written nor read (they keep their defaults).

namespace Zundrel::Engine {

struct JsonReadOptions {
    // Members the record does not declare are dropped, so files written by another version load.
    bool ignoreUnknownFields = true;
};

namespace Detail {

// What the JSON layer knows of a value type beyond its codec: number ranges, float width, nesting.
struct JsonShape {
    enum class Kind { Other, Integer, Float, Record, List, Dictionary };
    struct Member {
        std::string name;
        const JsonShape* shape;
        bool skipped;
    };
    Kind kind = Kind::Other;
    int64_t min = 0;  // Integer: the range of the C++ type
    uint64_t max = 0;
    bool single = false;                 // Float: a float, written in its shortest float form
    const JsonShape* element = nullptr;  // List, Dictionary: the values
    std::vector<Member> members;         // Record: the declared fields
};

template <class V>
const JsonShape& ShapeOf();

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class V>
struct IsDictionary : std::false_type {};
template <class E, class C, class A>
struct IsDictionary<std::map<std::string, E, C, A>> : std::true_type {};
template <class V>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
bool JsonSkipsByName(std::string_view name) {
    if constexpr (requires { T::kJsonSkip; }) {
        for (std::string_view skipped : T::kJsonSkip) {
            if (skipped == name) {
                return true;
            }
        }
    }
    return false;
}

// Stands in for FieldList when DeclareFields runs for the shape.
template <class T>
class ShapeCollector {
public:
    explicit ShapeCollector(JsonShape& shape) : shape_(shape) {}
    template <class V, class B>
    requires std::is_base_of_v<B, T> ShapeCollector& Field(std::string name, V B::*) {
        bool skipped = JsonSkipsByName<T>(name);
        if constexpr (requires { requires T::kJsonSkipsDictionaries; }) {
            skipped = skipped || IsDictionary<V>::value;
        }
        shape_.members.push_back({std::move(name), &ShapeOf<V>(), skipped});
        return *this;
    }

private:
    JsonShape& shape_;
};

template <class V>
void FillInteger(JsonShape& shape) {
    shape.kind = JsonShape::Kind::Integer;
    shape.min = static_cast<int64_t>(std::numeric_limits<V>::min());
    shape.max = static_cast<uint64_t>(std::numeric_limits<V>::max());
}

template <class V>
void FillShape(JsonShape& shape) {
    if constexpr (std::is_same_v<V, bool>) {
        return;
    } else if constexpr (std::is_enum_v<V>) {
        FillInteger<std::underlying_type_t<V>>(shape);
    } else if constexpr (std::is_integral_v<V>) {
        FillInteger<V>(shape);
    } else if constexpr (std::is_floating_point_v<V>) {
        shape.kind = JsonShape::Kind::Float;
        shape.single = std::is_same_v<V, float>;
    } else if constexpr (IsVector<V>::value) {
        shape.kind = JsonShape::Kind::List;
        shape.element = &ShapeOf<typename V::value_type>();
    } else if constexpr (IsDictionary<V>::value) {
        shape.kind = JsonShape::Kind::Dictionary;
        shape.element = &ShapeOf<typename V::mapped_type>();
    } else if constexpr (IsOptional<V>::value) {
        FillShape<typename V::value_type>(shape);
    } else if constexpr (HasFields<V>) {
        shape.kind = JsonShape::Kind::Record;
        ShapeCollector<V> collector(shape);
        V::DeclareFields(collector);
    }
}

// Built once per type; a record that contains itself (through a list) gets the shape being built.
template <class V>
const JsonShape& ShapeOf() {
    static JsonShape shape;
    static bool filled = false;
    if (!filled) {
        filled = true;
        FillShape<V>(shape);
    }
    return shape;
}

// After writing: drops skipped fields, writes floats in their shortest form.
void TidyWritten(Json& value, const JsonShape& shape);
// Before reading: drops skipped (and, if asked, unknown) members and checks number ranges.
// Returns the error message, empty when the value may be read.
std::string PrepareForRead(Json& value, const JsonShape& shape, const std::string& source,
                           const JsonReadOptions& options);
std::string Dump(const Json& value, bool pretty);
Result<Json> Parse(std::string_view text, const std::string& source);

}  // namespace Detail

// The record as JSON text (4-space indents when pretty, one line otherwise).
template <class T>
std::string ToJson(const T& record, bool pretty = true) {
    Json value = WriteRecord(record);
    Detail::TidyWritten(value, Detail::ShapeOf<T>());
    return Detail::Dump(value, pretty);
}

// A new record read from JSON text; the error names `source` (a file or key) and the field.
template <class T>
Result<T> FromJson(std::string_view text, const std::string& source = "",
                   const JsonReadOptions& options = {}) {
    static_assert(HasFields<T>, "FromJson reads records that declare their fields");
    Result<Json> parsed = Detail::Parse(text, source);
    if (!parsed.Ok()) {
        return Failure{parsed.Error()};
    }
    Json& value = parsed.Value();
    if (std::string error = Detail::PrepareForRead(value, Detail::ShapeOf<T>(), source, options);
        !error.empty()) {
        return Failure{std::move(error)};
    }
    T record{};
    try {
        ReadRecord(record, value, ReadContext{source, "", "", nullptr});
    } catch (const LoadError& e) {
        return Failure{e.what()};
    }
    return record;
}

}  // namespace Zundrel::Engine
