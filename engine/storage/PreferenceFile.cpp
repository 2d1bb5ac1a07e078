/*
 * Converts the preference map to JSON text and back, keeping no state between calls. Encode writes
 * one object per entry with one key field and one value field, the latter chosen by the variant's
 * index: 0 for int, 1 for float, 2 for string. Decode works from the outside in, first syntax,
 * then the header fields, then each entry, and stops at the first problem, so the caller gets a
 * complete map or a Failure. PutText and TakeText, ToHex and FromHex, and FloatToJson and
 * TakeValue are opposite halves of one format and have to change together.
 */
#include "engine/storage/PreferenceFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/JsonFailure.h"

namespace Zundrel::Engine::PreferenceFile {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kFormat = "zundrel-preferences";
// The highest version Decode accepts; it takes 1 up to this number.
constexpr int kVersion = 1;

// Lets the JSON library decide: its default dump throws type_error on invalid UTF-8. Text that
// passes here therefore cannot make the dump in Encode throw.
bool IsValidUtf8(const std::string& text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // char may be signed, and a negative value would index outside the digit table. As
        // unsigned, byte 0xE9 gives 14 and 9, written "e9".
        const auto value = static_cast<unsigned char>(c);
        hex.push_back(kDigits[value >> 4]);
        hex.push_back(kDigits[value & 0x0F]);
    }
    return hex;
}

// Accepts only what ToHex produces, so upper-case digits are refused. "e9" becomes 14 * 16 + 9 =
// 233, and empty input gives an empty string.
std::optional<std::string> FromHex(std::string_view hex) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        return -1;
    };
    // An even length also guarantees that hex[i + 1] exists in the loop below.
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

// Writes exactly one of the two fields, which is what TakeText insists on when reading.
void PutText(Json& entry, const char* plainField, const char* hexField, const std::string& text) {
    if (IsValidUtf8(text)) {
        entry[plainField] = text;
    } else {
        entry[hexField] = ToHex(text);
    }
}

// JSON numbers cannot express NaN or infinity, so these become strings that TakeValue recognises
// by name.
Json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    // Widening a float to double is exact, so narrowing it again on reading gives back the same
    // number.
    return static_cast<double>(value);
}

// Reads one entry's text field given plainly or as hex; nullopt with a reason when neither or both are there.
std::optional<std::string> TakeText(const Json& entry, const char* plainField, const char* hexField,
                                    std::string& reason) {
    const bool plain = entry.contains(plainField);
    const bool hex = entry.contains(hexField);
    // Equal flags cover both wrong cases at once: neither field present, or both.
    if (plain == hex) {
        reason = std::string("needs exactly one of '") + plainField + "' and '" + hexField + "'";
        return std::nullopt;
    }
    const Json& field = entry.at(plain ? plainField : hexField);
    if (!field.is_string()) {
        reason = std::string("'") + (plain ? plainField : hexField) + "' is not a string";
        return std::nullopt;
    }
    if (plain) {
        return field.get<std::string>();
    }
    std::optional<std::string> bytes = FromHex(field.get_ref<const std::string&>());
    if (!bytes) {
        reason = std::string("'") + hexField + "' is not lower-case hex pairs";
    }
    return bytes;
}

// Builds the variant from the one value field present. On failure it returns nullopt with the
// cause in reason, to which Decode adds the entry and key.
std::optional<PreferenceValue> TakeValue(const Json& entry, std::string& reason) {
    int kinds = 0;
    for (const char* kind : {"int", "float", "string", "stringHex"}) {
        kinds += entry.contains(kind) ? 1 : 0;
    }
    if (kinds != 1) {
        reason = "needs exactly one of 'int', 'float', 'string' and 'stringHex'";
        return std::nullopt;
    }
    if (entry.contains("int")) {
        const Json& value = entry.at("int");
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // needs its own range check. 3000000000 is above 2147483647 and falls through to the error
        // below, while -2147483648 still fits. A number written as 1.0 is neither kind and is
        // refused.
        if (value.is_number_unsigned()) {
            if (const auto number = value.get<uint64_t>();
                number <= uint64_t{std::numeric_limits<int>::max()}) {
                return PreferenceValue(std::in_place_index<0>, static_cast<int>(number));
            }
        } else if (value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                return PreferenceValue(std::in_place_index<0>, static_cast<int>(number));
            }
        }
        reason = "'int' is not a 32-bit integer: " + value.dump();
        return std::nullopt;
    }
    if (entry.contains("float")) {
        const Json& value = entry.at("float");
        // Takes integers too, so a value written as 3 is read as 3.0f.
        if (value.is_number()) {
            const double number = value.get<double>();
            // The range is checked before the cast, because converting a double beyond float's
            // range is undefined: 1e39 is refused, since the largest float is about 3.4e38.
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                return PreferenceValue(std::in_place_index<1>, static_cast<float>(number));
            }
        } else if (value.is_string()) {
            const auto& name = value.get_ref<const std::string&>();
            if (name == "nan") {
                return PreferenceValue(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
            }
            if (name == "inf" || name == "-inf") {
                const float infinity = std::numeric_limits<float>::infinity();
                return PreferenceValue(std::in_place_index<1>, name == "inf" ? infinity : -infinity);
            }
        }
        reason = "'float' is not a float: " + value.dump();
        return std::nullopt;
    }
    // Exactly one kind is present and it is neither int nor float, so one of the two string fields
    // must be there.
    std::optional<std::string> text = TakeText(entry, "string", "stringHex", reason);
    if (!text) {
        return std::nullopt;
    }
    return PreferenceValue(std::in_place_index<2>, std::move(*text));
}

}  // namespace

// The map iterates in key order, so equal entries give the same text whatever order they were set
// in.
std::string Encode(const PreferenceEntries& entries) {
    Json list = Json::array();
    for (const auto& [key, value] : entries) {
        Json entry = Json::object();
        PutText(entry, "key", "keyHex", key);
        // The case numbers follow the order of types in PreferenceValue; reordering that variant
        // would break this switch and TakeValue.
        switch (value.index()) {
            case 0:
                entry["int"] = std::get<0>(value);
                break;
            case 1:
                entry["float"] = FloatToJson(std::get<1>(value));
                break;
            default:
                PutText(entry, "string", "stringHex", std::get<2>(value));
                break;
        }
        list.push_back(std::move(entry));
    }
    const Json document = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(list)}};
    return document.dump(2) + "\n";
}

Result<PreferenceEntries> Decode(std::string_view text) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        return Failure{"not valid JSON: " + JsonFailureText(error, text)};
    }
    if (!document.is_object()) {
        return Failure{"the top level is not an object"};
    }
    const auto format = document.find("format");
    // The end test comes first because dereferencing the end iterator is not allowed.
    if (format == document.end() || *format != kFormat) {
        return Failure{"'format' is not \"" + std::string(kFormat) + "\""};
    }
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() || version->get<int64_t>() < 1) {
        return Failure{"'version' is missing or not a positive integer"};
    }
    // A newer version gets its own message, so it is not mistaken for a damaged file.
    if (version->get<int64_t>() > kVersion) {
        return Failure{"written by a newer version (" + version->dump() + ", this build reads " +
                       std::to_string(kVersion) + ")"};
    }
    const auto list = document.find("entries");
    if (list == document.end() || !list->is_array()) {
        return Failure{"'entries' is missing or not an array"};
    }

    PreferenceEntries entries;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = "entry " + std::to_string(i);
        if (!entry.is_object()) {
            return Failure{where + " is not an object"};
        }
        // Unknown fields are refused rather than ignored, since the next save would drop them
        // without notice.
        for (const auto& field : entry.items()) {
            static constexpr std::string_view kFields[] = {"key",   "keyHex", "int",
                                                           "float", "string", "stringHex"};
            if (std::find(std::begin(kFields), std::end(kFields), field.key()) == std::end(kFields)) {
                return Failure{where + ": unknown field '" + field.key() + "'"};
            }
        }
        std::string reason;
        std::optional<std::string> key = TakeText(entry, "key", "keyHex", reason);
        if (!key) {
            return Failure{where + ": " + reason};
        }
        // A key that came from "keyHex" may not be valid UTF-8, and a default dump would throw on
        // it. The replace handler substitutes the bad bytes, in the message only.
        const std::string whereKey =
            where + " (key " + Json(*key).dump(-1, ' ', false, Json::error_handler_t::replace) + ")";
        std::optional<PreferenceValue> value = TakeValue(entry, reason);
        if (!value) {
            return Failure{whereKey + ": " + reason};
        }
        // emplace leaves an existing key alone and reports false. Keys are compared after
        // decoding, so "key": "a" and "keyHex": "61" count as the same key.
        if (!entries.emplace(std::move(*key), std::move(*value)).second) {
            return Failure{whereKey + ": the key appears twice"};
        }
    }
    return entries;
}

}  // namespace Zundrel::Engine::PreferenceFile
