#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// Editor-set fields. A type lists its fields once:
//
//     template <class F> static void DeclareFields(F& f) {
//         Base::DeclareFields(f);              // when the base has fields of its own
//         f.Field("speed", &Door::speed);
//     }
//
// and that one list drives loading from scene and asset files, saving, copying and inspection.
// The member initialisers are the defaults; a field missing from a file keeps its default.

namespace Zundrel::Engine {

using Json = nlohmann::ordered_json;

class SceneObject;
class Component;

// A load or parse failure, naming the file, the object and the field it is about.
class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string object, std::string field, const std::string& message);
    const std::string file;
    const std::string object;
    const std::string field;
    const std::string reason;
};

// Shared, read-only data loaded from a file in data/ (items, puzzles, sound groups, ...).
class Asset {
public:
    virtual ~Asset() = default;
    std::string path;  // where it was loaded from, relative to the data folder
};

template <class T>
using AssetRef = std::shared_ptr<const T>;

// What a reader needs from whoever loads the file: object references resolved once every object
// exists, and assets by path.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Calls `assign` with the object of that file id once every object of the file exists;
    // an unknown id is an error naming the current field.
    virtual void ResolveObject(int64_t fileId, std::function<void(SceneObject&)> assign) = 0;
    virtual std::shared_ptr<const Asset> LoadAsset(std::string_view path) = 0;
};

// Where a reader is, for error messages, and how it reaches references.
struct ReadContext {
    std::string file;
    std::string object;
    std::string field;
    ReferenceResolver* resolver = nullptr;  // null where references are not allowed

    [[noreturn]] void Fail(const std::string& message) const;
    // A context for a nested field ("items[2].name").
    ReadContext Nested(std::string_view suffix) const {
        ReadContext c = *this;
        c.field += suffix;
        return c;
    }
};

struct WriteContext {
    // File id to write for an object reference; 0 when the object is not part of the output.
    std::function<int64_t(const SceneObject&)> objectId;
};

template <class V, class Enable = void>
struct FieldCodec;  // Read(V&, const Json&, const ReadContext&) and Write(const V&, Json&, const
                    // WriteContext&)

// One declared field, type-erased over its owner.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual void Read(void* owner, const Json& value, const ReadContext& context) const = 0;
    virtual void Write(const void* owner, Json& value, const WriteContext& context) const = 0;
};

struct FieldInfo {
    std::string name;
    std::unique_ptr<FieldAccess> access;
};

// The values a number field accepts, bounds included; a file's value outside them is a load error.
struct FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};
// Durations, delays and counts.
inline constexpr FieldRange kNotNegative{0.0, std::numeric_limits<double>::infinity()};

// "expected at least 0, not -2" for a value outside the range.
[[noreturn]] void FailRange(const FieldRange& range, double value, const ReadContext& context);

template <class T>
class FieldList {
public:
    template <class V, class B>
    requires std::is_base_of_v<B, T> FieldList& Field(std::string name, V B::*member) {
        fields_.push_back({std::move(name), std::make_unique<MemberAccess<V, B>>(member, FieldRange{})});
        return *this;
    }
    // A number field whose values must lie in the range.
    template <class V, class B>
    requires std::is_base_of_v<B, T> && std::is_arithmetic_v<V> &&
        (!std::is_same_v<V, bool>)FieldList& Field(std::string name, V B::*member, FieldRange range) {
        fields_.push_back({std::move(name), std::make_unique<MemberAccess<V, B>>(member, range)});
        return *this;
    }
    std::vector<FieldInfo>& fields() { return fields_; }

private:
    template <class V, class B>
    class MemberAccess final : public FieldAccess {
    public:
        MemberAccess(V B::*member, FieldRange range) : member_(member), range_(range) {}
        void Read(void* owner, const Json& value, const ReadContext& context) const override {
            V& field = static_cast<B*>(static_cast<T*>(owner))->*member_;
            FieldCodec<V>::Read(field, value, context);
            if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
                const double number = static_cast<double>(field);
                if (number < range_.min || number > range_.max) {
                    FailRange(range_, number, context);
                }
            }
        }
        void Write(const void* owner, Json& value, const WriteContext& context) const override {
            FieldCodec<V>::Write(static_cast<const B*>(static_cast<const T*>(owner))->*member_, value,
                                 context);
        }

    private:
        V B::*member_;
        FieldRange range_;
    };
    std::vector<FieldInfo> fields_;
};

template <class T>
concept HasFields = requires(FieldList<T>& f) {
    T::DeclareFields(f);
};

// The fields of T, built once.
template <class T>
const std::vector<FieldInfo>& FieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        FieldList<T> list;
        if constexpr (HasFields<T>) {
            T::DeclareFields(list);
        }
        return std::move(list.fields());
    }();
    return fields;
}

// Reads a JSON object into the declared fields; unknown keys and wrong types are errors.
void ReadFields(const std::vector<FieldInfo>& fields, void* owner, const Json& object,
                const ReadContext& context);
void WriteFields(const std::vector<FieldInfo>& fields, const void* owner, Json& object,
                 const WriteContext& context);

template <class T>
void ReadRecord(T& record, const Json& object, const ReadContext& context) {
    ReadFields(FieldsOf<T>(), &record, object, context);
}
template <class T>
Json WriteRecord(const T& record, const WriteContext& context = {}) {
    Json out = Json::object();
    WriteFields(FieldsOf<T>(), &record, out, context);
    return out;
}

// --- codecs for the value kinds fields may have

template <>
struct FieldCodec<bool> {
    static void Read(bool& v, const Json& j, const ReadContext& c) {
        if (!j.is_boolean()) {
            c.Fail("expected true or false");
        }
        v = j.get<bool>();
    }
    static void Write(const bool& v, Json& j, const WriteContext&) { j = v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(V& v, const Json& j, const ReadContext& c) {
        if (!j.is_number_integer()) {
            c.Fail("expected a whole number");
        }
        // A value that does not fit is refused rather than wrapped.
        const bool fits = j.is_number_unsigned()
                              ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<V>::max())
                              : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<V>::min()) &&
                                    (std::is_unsigned_v<V> ||
                                     j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<V>::max()));
        if (!fits) {
            c.Fail("number out of range");
        }
        v = j.get<V>();
    }
    static void Write(const V& v, Json& j, const WriteContext&) { j = v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Read(V& v, const Json& j, const ReadContext& c) {
        if (!j.is_number()) {
            c.Fail("expected a number");
        }
        const double d = j.get<double>();
        // Anything that rounds to the largest value still fits; beyond that it would be infinite.
        const double max = static_cast<double>(std::numeric_limits<V>::max());
        const double halfStep =
            (max - static_cast<double>(std::nextafter(std::numeric_limits<V>::max(), V{0}))) / 2.0;
        if (!std::isfinite(d) || std::abs(d) >= max + halfStep) {
            c.Fail("number out of range");
        }
        v = static_cast<V>(d);
    }
    static void Write(const V& v, Json& j, const WriteContext&) { j = v; }
};

// Enums are written as their number.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Read(V& v, const Json& j, const ReadContext& c) {
        if (!j.is_number_integer()) {
            c.Fail("expected a whole number (enum)");
        }
        v = static_cast<V>(j.get<std::underlying_type_t<V>>());
    }
    static void Write(const V& v, Json& j, const WriteContext&) {
        j = static_cast<std::underlying_type_t<V>>(v);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& v, const Json& j, const ReadContext& c) {
        if (!j.is_string()) {
            c.Fail("expected a string");
        }
        v = j.get<std::string>();
    }
    static void Write(const std::string& v, Json& j, const WriteContext&) { j = v; }
};

namespace Detail {
// Reads [x, y, ...] of exactly N numbers.
void ReadFloats(float* out, size_t count, const Json& j, const ReadContext& c);
}  // namespace Detail

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static void Read(glm::vec<N, float, glm::defaultp>& v, const Json& j, const ReadContext& c) {
        Detail::ReadFloats(&v[0], N, j, c);
    }
    static void Write(const glm::vec<N, float, glm::defaultp>& v, Json& j, const WriteContext&) {
        j = Json::array();
        for (glm::length_t i = 0; i < N; ++i) {
            j.push_back(v[i]);
        }
    }
};

// Rotations are written as Euler degrees [x, y, z]; [x, y, z, w] is read as a quaternion.
template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& v, const Json& j, const ReadContext& c);
    static void Write(const Quaternion& v, Json& j, const WriteContext&);
};

// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(Color& v, const Json& j, const ReadContext& c);
    static void Write(const Color& v, Json& j, const WriteContext&);
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(std::vector<V>& v, const Json& j, const ReadContext& c) {
        if (!j.is_array()) {
            c.Fail("expected a list");
        }
        v.clear();
        // Sized first and read in place: deferred references keep pointing at their element.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            const ReadContext element = c.Nested(std::string(1, '[').append(std::to_string(i)).append("]"));
            if constexpr (std::is_same_v<V, bool>) {
                bool value = false;  // std::vector<bool> has no element references
                FieldCodec<bool>::Read(value, j[i], element);
                v[i] = value;
            } else {
                FieldCodec<V>::Read(v[i], j[i], element);
            }
        }
    }
    static void Write(const std::vector<V>& v, Json& j, const WriteContext& c) {
        j = Json::array();
        for (const V& e : v) {
            Json item;
            FieldCodec<V>::Write(e, item, c);
            j.push_back(std::move(item));
        }
    }
};

template <class V>
struct FieldCodec<std::map<std::string, V>> {
    static void Read(std::map<std::string, V>& v, const Json& j, const ReadContext& c) {
        if (!j.is_object()) {
            c.Fail("expected an object");
        }
        v.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            FieldCodec<V>::Read(v[it.key()], it.value(), c.Nested("." + it.key()));
        }
    }
    static void Write(const std::map<std::string, V>& v, Json& j, const WriteContext& c) {
        j = Json::object();
        for (const auto& [key, value] : v) {
            FieldCodec<V>::Write(value, j[key], c);
        }
    }
};

template <class V>
struct FieldCodec<std::optional<V>> {
    static void Read(std::optional<V>& v, const Json& j, const ReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        V value{};
        FieldCodec<V>::Read(value, j, c);
        v = std::move(value);
    }
    static void Write(const std::optional<V>& v, Json& j, const WriteContext& c) {
        if (!v) {
            j = nullptr;
            return;
        }
        FieldCodec<V>::Write(*v, j, c);
    }
};

// Nested records with fields of their own are JSON objects.
template <class V>
struct FieldCodec<V, std::enable_if_t<HasFields<V>>> {
    static void Read(V& v, const Json& j, const ReadContext& c) { ReadRecord(v, j, c); }
    static void Write(const V& v, Json& j, const WriteContext& c) { j = WriteRecord(v, c); }
};

namespace Detail {
int64_t ReadReferenceId(const Json& j, const ReadContext& c);
int64_t WriteReferenceId(const SceneObject* target, const WriteContext& c);
const SceneObject* OwnerOf(const Object* target);
// Finds T on the object for a reference, or fails naming the field.
template <class T>
T* Pick(SceneObject& object, const ReadContext& c) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &object;
    } else {
        T* found = object.GetComponent<T>();
        if (found == nullptr) {
            c.Fail("object '" + object.name + "' has no component of the referenced type");
        }
        return found;
    }
}
}  // namespace Detail

// A reference to an object or a component, written as the file id of the object (0 or null: none).
// A component reference takes the first component of that type on the object.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& v, const Json& j, const ReadContext& c) {
        const int64_t id = Detail::ReadReferenceId(j, c);
        v = nullptr;
        if (id == 0) {
            return;
        }
        if (c.resolver == nullptr) {
            c.Fail("object references are not allowed here");
        }
        c.resolver->ResolveObject(id, [&v, c](SceneObject& object) { v = Detail::Pick<T>(object, c); });
    }
    static void Write(const Ref<T>& v, Json& j, const WriteContext& c) {
        j = Detail::WriteReferenceId(Detail::OwnerOf(v.Get()), c);
    }
};

// An asset, written as its path in the data folder ("" or null: none).
template <class T>
struct FieldCodec<AssetRef<T>> {
    static void Read(AssetRef<T>& v, const Json& j, const ReadContext& c) {
        v.reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            return;
        }
        if (!j.is_string()) {
            c.Fail("expected an asset path");
        }
        if (c.resolver == nullptr) {
            c.Fail("asset references are not allowed here");
        }
        auto asset = c.resolver->LoadAsset(j.get<std::string>());
        v = std::dynamic_pointer_cast<const T>(asset);
        if (v == nullptr) {
            c.Fail("asset '" + j.get<std::string>() + "' is not of the expected type");
        }
    }
    static void Write(const AssetRef<T>& v, Json& j, const WriteContext&) {
        j = v != nullptr ? Json(v->path) : Json(nullptr);
    }
};

}  // namespace Zundrel::Engine
