/*
 * Merges a downloaded tree of values into typed persistent nodes, and builds the tree to upload
 * from such nodes. On the way in, MergeData hands each top-level entry to MergeEntry, which finds
 * a node, walks dictionaries down through parents and converts each leaf with ConvertTo. Entries
 * that match neither a top-level node nor a loaded value go to Stash. On the way out,
 * GetStoredData recurses through UpdateReference and keeps the nesting. A value that does not
 * convert leaves its node unchanged and the merge goes on.
 */
#include "foundation/cloud/CloudMerge.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "foundation/interface/CloudValueMerge.h"

namespace Zundrel::Data::Persistence {

namespace {

// std::from_chars accepts neither leading blanks nor a plus sign, so " +5 " becomes "5" here. The
// plus stays in "+-5", which would otherwise turn into a valid -5, so that text fails to parse.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') {
        s.remove_prefix(1);
    }
    return s;
}

// Succeeds only when the number fills the whole trimmed text: "12" gives 12, while "12abc", or
// "3.5" read as an integer, leaves characters over and gives nothing. The locale has no effect on
// from_chars.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    N out{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<N>) {
        result = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    } else {
        result = std::from_chars(text.data(), text.data() + text.size(), out);
    }
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return out;
}

template <class I>
std::optional<I> IntegerFrom(const CloudValue::Variant& v) {
    using Limits = std::numeric_limits<I>;
    if (const auto* b = std::get_if<bool>(&v)) {
        return static_cast<I>(*b ? 1 : 0);
    }
    if (const auto* i = std::get_if<int32_t>(&v)) {
        return static_cast<I>(*i);
    }
    if (const auto* l = std::get_if<int64_t>(&v)) {
        // Can fail only for the narrower type: 3000000000 does not fit int32_t and gives nothing,
        // where a bare cast would change the value.
        if (*l < static_cast<int64_t>(Limits::min()) || *l > static_cast<int64_t>(Limits::max())) {
            return std::nullopt;
        }
        return static_cast<I>(*l);
    }
    if (const auto* f = std::get_if<float>(&v)) {
        const double rounded = std::nearbyint(static_cast<double>(*f));
        // The upper bound is minus the minimum, 2^31 or 2^63, because a double holds that power of
        // two exactly but not the int64_t maximum; it is itself out of range, hence >=. Rounding
        // came first, with ties to even in the default mode, so 2.5 gives 2 and 3.5 gives 4.
        if (!std::isfinite(rounded) || rounded < static_cast<double>(Limits::min()) ||
            rounded >= -static_cast<double>(Limits::min())) {
            return std::nullopt;
        }
        return static_cast<I>(rounded);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        return ParseNumber<I>(*s);
    }
    return std::nullopt;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string FloatText(float f) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), f);
    return std::string(buffer, result.ptr);
}

// Returns whether the node holds a T, not whether it took the value. A node of the right type with
// an unusable value keeps its content and still ends the chain in MergeEntry.
template <class T>
bool MergeInto(PersistentDataBase& node, const CloudValue& value) {
    auto* data = dynamic_cast<PersistentData<T>*>(&node);
    if (data == nullptr) {
        return false;
    }
    if (const std::optional<T> converted = CloudMerge::ConvertTo<T>(value)) {
        MergeValue(*data, *converted, true);
    }
    return true;
}

template <class T>
bool StoreContent(const PersistentDataBase& node, CloudDictionary& into) {
    const auto* data = dynamic_cast<const PersistentData<T>*>(&node);
    if (data == nullptr) {
        return false;
    }
    into.Set(node.label(), CloudValue(data->Content()));
    return true;
}

// Each parent gets a dictionary of its own, stored under its label once its children are in; a
// parent without children yields an empty one. A node that is neither a parent nor one of the five
// value types adds nothing.
void UpdateReference(const PersistentDataBase& node, CloudDictionary& into, std::string_view path) {
    if (const auto* parent = dynamic_cast<const PersistentDataParent*>(&node)) {
        CloudDictionary children;
        const std::string childPath = std::string(path) + parent->label() + "/";
        for (const auto& child : parent->persistentDatas()) {
            if (child != nullptr) {
                UpdateReference(*child, children, childPath);
            }
        }
        into.Set(parent->label(), CloudValue(std::move(children)));
        return;
    }
    (void)(StoreContent<int32_t>(node, into) || StoreContent<bool>(node, into) ||
           StoreContent<int64_t>(node, into) || StoreContent<std::string>(node, into) ||
           StoreContent<float>(node, into));
}

}  // namespace

namespace CloudMerge {

template <>
std::optional<int32_t> ConvertTo<int32_t>(const CloudValue& value) {
    return IntegerFrom<int32_t>(value.value);
}

template <>
std::optional<int64_t> ConvertTo<int64_t>(const CloudValue& value) {
    return IntegerFrom<int64_t>(value.value);
}

template <>
std::optional<float> ConvertTo<float>(const CloudValue& value) {
    const CloudValue::Variant& v = value.value;
    if (const auto* f = std::get_if<float>(&v)) {
        return *f;
    }
    if (const auto* b = std::get_if<bool>(&v)) {
        return *b ? 1.0f : 0.0f;
    }
    if (const auto* i = std::get_if<int32_t>(&v)) {
        return static_cast<float>(*i);
    }
    if (const auto* l = std::get_if<int64_t>(&v)) {
        return static_cast<float>(*l);
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        const std::optional<float> parsed = ParseNumber<float>(*s);
        // from_chars also reads "inf" and "nan", so this check keeps such texts from becoming a
        // float.
        if (parsed && std::isfinite(*parsed)) {
            return parsed;
        }
    }
    return std::nullopt;
}

template <>
std::optional<bool> ConvertTo<bool>(const CloudValue& value) {
    const CloudValue::Variant& v = value.value;
    if (const auto* b = std::get_if<bool>(&v)) {
        return *b;
    }
    if (const auto* i = std::get_if<int32_t>(&v)) {
        return *i != 0;
    }
    if (const auto* l = std::get_if<int64_t>(&v)) {
        return *l != 0;
    }
    if (const auto* f = std::get_if<float>(&v)) {
        return *f != 0.0f;
    }
    if (const auto* s = std::get_if<std::string>(&v)) {
        // Only these two words count, in any case: " TRUE " gives true, but the text "1" gives
        // nothing, although the number 1 converts to true.
        const std::string_view text = Trimmed(*s);
        if (EqualsIgnoringCase(text, "true")) {
            return true;
        }
        if (EqualsIgnoringCase(text, "false")) {
            return false;
        }
    }
    return std::nullopt;
}

template <>
std::optional<std::string> ConvertTo<std::string>(const CloudValue& value) {
    const CloudValue::Variant& v = value.value;
    if (const auto* s = std::get_if<std::string>(&v)) {
        return *s;
    }
    if (const auto* b = std::get_if<bool>(&v)) {
        return std::string(*b ? "True" : "False");
    }
    if (const auto* i = std::get_if<int32_t>(&v)) {
        return std::to_string(*i);
    }
    if (const auto* l = std::get_if<int64_t>(&v)) {
        return std::to_string(*l);
    }
    if (const auto* f = std::get_if<float>(&v)) {
        return FloatText(*f);
    }
    return std::nullopt;
}

void MergeData(const CloudData& data, ICloudMergeContainers& module) {
    for (const CloudDictionary::Entry& entry : data.children.entries()) {
        MergeEntry(entry.key, entry.value, nullptr, module);
    }
}

void MergeEntry(std::string_view key, const CloudValue& value, PersistentDataParent* containerToMerge,
                ICloudMergeContainers& module) {
    PersistentDataBase* node = nullptr;
    // With a container, only that container is searched, so an unknown nested key ends at the null
    // check below and is not stashed. At the top level the registry wins over the loaded record.
    if (containerToMerge != nullptr) {
        node = containerToMerge->Find(key);
    } else if ((node = module.StoredNode(key)) == nullptr &&
               (node = module.DeserializedNode(key)) == nullptr) {
        Stash(key, value, module);
        return;
    }
    if (node == nullptr) {
        return;
    }
    if (auto* parent = dynamic_cast<PersistentDataParent*>(node)) {
        if (const CloudDictionary* children = value.AsDictionary()) {
            for (const CloudDictionary::Entry& child : children->entries()) {
                MergeEntry(child.key, child.value, parent, module);
            }
        }
        return;
    }
    (void)(MergeInto<int32_t>(*node, value) || MergeInto<int64_t>(*node, value) ||
           MergeInto<float>(*node, value) || MergeInto<std::string>(*node, value) ||
           MergeInto<bool>(*node, value));
}

// Flattens dictionaries to one entry per leaf: label "a" with {"b": {"c": 1}} is stored as
// "a_b_c", and an empty dictionary stores nothing.
void Stash(std::string_view label, const CloudValue& value, ICloudMergeContainers& module) {
    if (const CloudDictionary* children = value.AsDictionary()) {
        for (const CloudDictionary::Entry& child : children->entries()) {
            Stash(std::string(label) + "_" + child.key, child.value, module);
        }
        return;
    }
    auto& stash = module.CloudStash();
    // The first value for a label stays, so a later merge does not refresh what is already
    // stashed. The record is asked again because MergeEntry looked up "a", not a joined label such
    // as "a_b".
    if (module.DeserializedNode(label) != nullptr || stash.find(label) != stash.end()) {
        return;
    }
    stash.emplace(std::string(label), value);
}

CloudDictionary GetStoredData(const std::vector<PersistentDataBase*>& topLevel, std::string_view path) {
    CloudDictionary snapshot;
    for (const PersistentDataBase* node : topLevel) {
        if (node != nullptr) {
            UpdateReference(*node, snapshot, path);
        }
    }
    return snapshot;
}

}  // namespace CloudMerge

}  // namespace Zundrel::Data::Persistence
