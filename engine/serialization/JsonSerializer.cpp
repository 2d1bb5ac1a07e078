/*
 * Adjusts Json trees between a record's codec and its text, guided by the record's JsonShape. On
 * save, ToJson builds the tree, TidyWritten trims it and Dump turns it into text. On load,
 * FromJson calls Parse, then PrepareForRead, and only then the record's reader, so ranges are
 * checked before any value reaches a field. Both tree walks change the Json in place.
 */
#include "engine/serialization/JsonSerializer.h"

#include <charconv>
#include <cmath>

#include "engine/core/JsonFailure.h"

namespace Zundrel::Engine::Detail {

namespace {

const JsonShape::Member* FindMember(const JsonShape& shape, const std::string& name) {
    for (const JsonShape::Member& m : shape.members) {
        if (m.name == name) {
            return &m;
        }
    }
    return nullptr;
}

// The double whose shortest form is the float's shortest form: 0.1f is written 0.1, not 0.10000000149011612.
double ShortestFloat(double value) {
    const float f = static_cast<float>(value);
    // Room enough for the shortest form of any float, so the result of to_chars needs no check.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), f);
    // from_chars leaves its target alone when it fails, so the fallback is the unrounded value.
    double out = value;
    std::from_chars(text, written.ptr, out);
    return out;
}

std::string Indexed(const std::string& path, size_t index) {
    std::string text = path;
    text += '[';
    text += std::to_string(index);
    text += ']';
    return text;
}

// The root path is empty and gets no leading dot. Together with Indexed this builds paths such as
// "items[2].count".
std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string Fail(const std::string& source, const std::string& path, const std::string& message) {
    return LoadError(source, "", path, message).what();
}

// Walks value and shape together and returns the first error, or an empty string. Members dropped
// before an error stay dropped, so the tree should not be reused after a failure. Shapes may refer
// to themselves, but the recursion ends because it only descends into values that are present.
std::string Prepare(Json& value, const JsonShape& shape, const std::string& source, const std::string& path,
                    const JsonReadOptions& options) {
    switch (shape.kind) {
        case JsonShape::Kind::Record: {
            if (!value.is_object()) {
                return {};  // the record's reader names the mistake
            }
            for (auto it = value.begin(); it != value.end();) {
                // A null member means the record does not declare this key. With
                // ignoreUnknownFields off it is kept in the tree unchecked, while declared but
                // skipped fields are dropped in either case.
                const JsonShape::Member* member = FindMember(shape, it.key());
                if ((member == nullptr && options.ignoreUnknownFields) ||
                    (member != nullptr && member->skipped)) {
                    // erase returns the iterator after the removed member, so the loop must not
                    // advance again.
                    it = value.erase(it);
                    continue;
                }
                if (member != nullptr) {
                    if (std::string error =
                            Prepare(it.value(), *member->shape, source, Join(path, it.key()), options);
                        !error.empty()) {
                        return error;
                    }
                }
                ++it;
            }
            return {};
        }
        // A value of the wrong JSON type passes through here unchanged, as it does for
        // dictionaries and numbers; this pass checks ranges, not types.
        case JsonShape::Kind::List:
            if (value.is_array()) {
                for (size_t i = 0; i < value.size(); ++i) {
                    if (std::string error =
                            Prepare(value[i], *shape.element, source, Indexed(path, i), options);
                        !error.empty()) {
                        return error;
                    }
                }
            }
            return {};
        case JsonShape::Kind::Dictionary:
            if (value.is_object()) {
                for (auto it = value.begin(); it != value.end(); ++it) {
                    if (std::string error =
                            Prepare(it.value(), *shape.element, source, Join(path, it.key()), options);
                        !error.empty()) {
                        return error;
                    }
                }
            }
            return {};
        case JsonShape::Kind::Integer: {
            const std::string range =
                " is out of range (" + std::to_string(shape.min) + " to " + std::to_string(shape.max) + ")";
            // Unsigned is tested first because is_number_integer is also true for unsigned
            // numbers, and a value above the int64_t maximum would not survive get<int64_t>. For a
            // uint8_t field, 256 stops here with "256 is out of range (0 to 255)".
            if (value.is_number_unsigned()) {
                if (value.get<uint64_t>() > shape.max) {
                    return Fail(source, path, std::to_string(value.get<uint64_t>()) + range);
                }
            } else if (value.is_number_integer()) {
                const int64_t v = value.get<int64_t>();
                // The sign is checked before the cast, since a negative v turned into uint64_t
                // would look larger than max. For an int8_t field, -128 passes and -129 fails on
                // min.
                if (v < shape.min || (v >= 0 && static_cast<uint64_t>(v) > shape.max)) {
                    return Fail(source, path, std::to_string(v) + range);
                }
            }
            return {};
        }
        // The limit lies halfway between the largest float, 2^128 - 2^104, and 2^128. Values
        // between the largest float and that midpoint still round down to it and are accepted;
        // doubles are not limited.
        case JsonShape::Kind::Float:
            // At or past this the value would round to infinity instead of the largest float.
            if (shape.single && value.is_number() &&
                std::fabs(value.get<double>()) >= std::ldexp(1.0, 128) - std::ldexp(1.0, 103)) {
                return Fail(source, path, value.dump() + " is out of range for a float");
            }
            return {};
        case JsonShape::Kind::Other:
            return {};
    }
    return {};
}

}  // namespace

void TidyWritten(Json& value, const JsonShape& shape) {
    switch (shape.kind) {
        case JsonShape::Kind::Record:
            if (value.is_object()) {
                for (const JsonShape::Member& m : shape.members) {
                    if (m.skipped) {
                        // Erasing by name does nothing when the member is absent, so skipped
                        // fields need no lookup first.
                        value.erase(m.name);
                    } else if (const auto it = value.find(m.name); it != value.end()) {
                        TidyWritten(*it, *m.shape);
                    }
                }
            }
            return;
        // Iterating a Json array or object yields its values either way, so lists and dictionaries
        // share this loop.
        case JsonShape::Kind::List:
        case JsonShape::Kind::Dictionary:
            if (value.is_array() || value.is_object()) {
                for (Json& element : value) {
                    TidyWritten(element, *shape.element);
                }
            }
            return;
        case JsonShape::Kind::Float:
            // Infinity and NaN have no shortest decimal form to read back, so they are left as
            // they are. Integers held in a float field are left alone too.
            if (shape.single && value.is_number_float() && std::isfinite(value.get<double>())) {
                value = ShortestFloat(value.get<double>());
            }
            return;
        case JsonShape::Kind::Integer:
        case JsonShape::Kind::Other:
            return;
    }
}

std::string PrepareForRead(Json& value, const JsonShape& shape, const std::string& source,
                           const JsonReadOptions& options) {
    return Prepare(value, shape, source, "", options);
}

std::string Dump(const Json& value, bool pretty) {
    // Text that is not valid UTF-8 is replaced instead of failing the whole save.
    return value.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

Result<Json> Parse(std::string_view text, const std::string& source) {
    try {
        // Json::parse throws on malformed text; the catch below turns that into a Failure, so
        // syntax errors reach the caller as a Result.
        return Json::parse(text);
    } catch (const Json::exception& e) {
        return Failure{LoadError(source, "", "", "malformed JSON: " + JsonFailureText(e, text)).what()};
    }
}

}  // namespace Zundrel::Engine::Detail
