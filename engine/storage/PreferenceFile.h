#pragma once

#include "engine/result/Result.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Zundrel::Engine {

// One stored preference: the store's three kinds.
using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

// The preference store's file: a JSON object {"format", "version", "entries": [{"key", <kind>: value}, ...]}.
// Keys and strings that are not valid UTF-8 are written as hex ("keyHex", "stringHex"); non-finite floats as
// "nan", "inf", "-inf"; so every value the store holds survives the file exactly.
namespace PreferenceFile {

std::string Encode(const PreferenceEntries& entries);

// Refuses anything Encode would not write, naming the entry and field: bad JSON, another format or a newer
// version, unknown or missing fields, values out of range, duplicate keys.
Result<PreferenceEntries> Decode(std::string_view text);

}  // namespace PreferenceFile

}  // namespace Zundrel::Engine
