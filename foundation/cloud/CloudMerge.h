#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/interface/CloudData.h"
#include "foundation/interface/PersistentData.h"

namespace Zundrel::Data::Persistence {

// What a persistent-data module's merge reads and fills: the registry of its top-level nodes (by label),
// the values read from its saved record (by full label), and the stash of downloaded values that no node
// holds (by label). The module implements it over its own record.
class ICloudMergeContainers {
public:
    virtual ~ICloudMergeContainers() = default;
    virtual PersistentDataBase* StoredNode(std::string_view label) = 0;
    virtual PersistentDataBase* DeserializedNode(std::string_view fullLabel) = 0;
    virtual std::map<std::string, CloudValue, std::less<>>& CloudStash() = 0;
};

// The merge of a downloaded copy into a module, and the copy a module would upload.
namespace CloudMerge {

// Every entry of data.children, in order, through MergeEntry with no container.
void MergeData(const CloudData& data, ICloudMergeContainers& module);

// One entry: into the given parent's children, else the top-level node of that label, else the loaded value
// of that full label, else into the stash. A parent takes a dictionary entry by entry (keys it lacks are
// skipped); a value takes what converts to its type, with canMerge true; plain nodes take nothing.
void MergeEntry(std::string_view key, const CloudValue& value, PersistentDataParent* containerToMerge,
                ICloudMergeContainers& module);

// Stores leaves under their label (nested keys joined with "_") unless the record or the stash holds it.
void Stash(std::string_view label, const CloudValue& value, ICloudMergeContainers& module);

// The values of the top-level nodes, in registry order, in the nested shape of CloudData::children.
CloudDictionary GetStoredData(const std::vector<PersistentDataBase*>& topLevel, std::string_view path);

// A downloaded value as T: numbers convert within range (floats round to the nearest integer), texts
// parse with a decimal point, bools read true/false; nothing for a dictionary or what does not fit.
template <class T>
std::optional<T> ConvertTo(const CloudValue& value);
template <>
std::optional<int32_t> ConvertTo<int32_t>(const CloudValue& value);
template <>
std::optional<int64_t> ConvertTo<int64_t>(const CloudValue& value);
template <>
std::optional<float> ConvertTo<float>(const CloudValue& value);
template <>
std::optional<bool> ConvertTo<bool>(const CloudValue& value);
template <>
std::optional<std::string> ConvertTo<std::string>(const CloudValue& value);

}  // namespace CloudMerge

}  // namespace Zundrel::Data::Persistence
