/*
 * Keeps two views of one saved record: the nodes that components asked for, owned by storedData_,
 * and the values read from storage, indexed by full label. Load fills the second view; a typed
 * request adds a node to the first, seeded from the loaded value of the same full label and type,
 * or else from the caller's default. Save flattens the nodes into the record, then adds the loaded
 * values that no node wrote. A cloud merge reaches both views through the ICloudMergeContainers
 * overrides, and its results for unrequested values are copied back into the loaded list.
 */
#include "foundation/persistence/PersistentDataModule.h"

#include <cmath>
#include <functional>
#include <unordered_set>

#include "engine/log/Log.h"
#include "foundation/persistence/CriptoSaveLoad.h"

namespace Zundrel::Data::Persistence {

namespace {

// Takes a snapshot of one node. PrepareSerialization runs before Content is read, so whatever it
// changes in the node is in the entry.
template <class T>
SerializedPersistentData<T> Serialized(PersistentData<T>& value) {
    value.PrepareSerialization();
    return SerializedPersistentData<T>{value.label(), value.prefix(), value.FullLabel(), value.Content(),
                                       value.mergeType()};
}

// The lists of the record, by value type.
template <class T>
std::vector<SerializedPersistentData<T>>& ListOf(PersistentSaveData& record) {
    if constexpr (std::is_same_v<T, int>) {
        return record.serializedStoredIntData;
    } else if constexpr (std::is_same_v<T, bool>) {
        return record.serializedStoredBoolData;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return record.serializedStoredLongData;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return record.serializedStoredStringData;
    } else {
        // The last branch is float, the only one of the record's five types not tested above.
        return record.serializedStoredFloatData;
    }
}

// Adds the node to the list for T and returns true, or returns false and leaves the record alone
// when the node does not hold a T.
template <class T>
bool AppendIf(PersistentDataBase& node, PersistentSaveData& record,
              std::unordered_set<std::string>& written) {
    auto* value = dynamic_cast<PersistentData<T>*>(&node);
    if (value == nullptr) {
        return false;
    }
    SerializedPersistentData<T> entry = Serialized(*value);
    if constexpr (std::is_same_v<T, float>) {
        // JSON has no form for these; written as they are, the whole record would not load again.
        if (!std::isfinite(entry.m_storedValue)) {
            Engine::Log::Warning("persistent value '" + entry.m_fullLabel +
                                 "' is not a finite number; saved as 0");
            // Only the saved copy becomes 0; the live node keeps its infinity or NaN.
            entry.m_storedValue = 0.0f;
        }
    }
    // The label must be noted before the next line moves the entry away. Serialize uses this set
    // to skip the loaded value of the same name.
    written.insert(entry.m_fullLabel);
    ListOf<T>(record).push_back(std::move(entry));
    return true;
}

// Goes depth first through the tree. A parent adds no entry of its own; its children carry its
// name in their full labels, as in "Audio_Volume" for "Volume" under "Audio".
void Walk(const std::vector<std::unique_ptr<PersistentDataBase>>& nodes, PersistentSaveData& record,
          std::unordered_set<std::string>& written) {
    for (const auto& node : nodes) {
        if (node == nullptr) {
            continue;
        }
        if (auto* parent = dynamic_cast<PersistentDataParent*>(node.get())) {
            Walk(parent->persistentDatas(), record, written);
            continue;
        }
        // The chain stops at the first type that fits. A node that holds none of the five adds
        // nothing and is not marked as written, so a loaded value under its label still survives
        // the save.
        AppendIf<int>(*node, record, written) || AppendIf<bool>(*node, record, written) ||
            AppendIf<int64_t>(*node, record, written) || AppendIf<std::string>(*node, record, written) ||
            AppendIf<float>(*node, record, written);
    }
}

// A parent with an empty label stands for the top level in the untyped requests.
bool IsTopLevel(const PersistentDataParent* parent) {
    return parent == nullptr || parent->label().empty();
}

}  // namespace

void PersistentDataModule::Awake() {
    // Must come before Load, which reads through the JSON back end's decryption and then asks the
    // cipher whether it is encrypted.
    InitializeSaveCipher(world());
    Load();
}

void PersistentDataModule::OnDisable() {
    Save();
}

void PersistentDataModule::Load() {
    SaveLoadModuleAbstract::Load();
    // The base leaves no record when nothing usable was stored. An empty one is made here so that
    // the lines below and Save can dereference auxClass.
    if (!auxClass.has_value()) {
        CreateAuxClassNewInstance();
    }
    // Both are cleared together because loadedIndex_ holds positions in the vector. Nodes in
    // storedData_ are left alone, so loading again does not change values already requested.
    storedDataFromDeserialization_.clear();
    loadedIndex_.clear();
    TakeLoaded(auxClass->serializedStoredIntData);
    TakeLoaded(auxClass->serializedStoredBoolData);
    TakeLoaded(auxClass->serializedStoredLongData);
    TakeLoaded(auxClass->serializedStoredStringData);
    TakeLoaded(auxClass->serializedStoredFloatData);
    // Set before the Save below, which calls EnsureLoaded; with the flag still false, that would
    // call Load again without end.
    loaded_ = true;
    if (!CriptoSaveLoad::Shared().Encrypted()) {
        Save();
    }
}

// Adds one typed list to the shared loaded values. Labels are unique across all five lists, so if
// both the int and the float list hold "Coins", the int wins because Load takes that list first.
template <class T>
void PersistentDataModule::TakeLoaded(const std::vector<SerializedPersistentData<T>>& list) {
    for (const SerializedPersistentData<T>& entry : list) {
        SerializedPersistentData<T> value = entry;
        if (value.m_fullLabel.empty()) {
            // An entry without a full label gets it from its parts: prefix "Audio_" and label
            // "Volume" give "Audio_Volume".
            value.m_fullLabel = value.prefix + value.label;
        }
        if (loadedIndex_.contains(value.m_fullLabel)) {
            Engine::Log::Warning(Describe() + ": the record holds '" + value.m_fullLabel +
                                 "' more than once; keeping the first");
            continue;
        }
        // The size before the append is the index the value is about to get, so this line has to
        // precede the emplace_back.
        loadedIndex_.emplace(value.m_fullLabel, storedDataFromDeserialization_.size());
        storedDataFromDeserialization_.emplace_back(std::move(value));
    }
}

void PersistentDataModule::EnsureLoaded() {
    if (!loaded_) {
        Load();
    }
}

void PersistentDataModule::Save() {
    EnsureLoaded();
    Serialize(*auxClass);
    SaveLoadModuleAbstract::Save();
}

// Rebuilds the record from scratch, requested nodes first, then the loaded values nobody asked
// for.
void PersistentDataModule::Serialize(PersistentSaveData& record) const {
    // The record still holds what Load read or the last Save wrote; without the reset, every save
    // would append the same values again.
    record = PersistentSaveData{};
    std::unordered_set<std::string> written;
    Walk(storedData_, record, written);
    for (const LoadedValue& loaded : storedDataFromDeserialization_) {
        std::visit(
            [&](const auto& entry) {
                // The node's value wins: with "Coins" loaded as 5 and its node now at 8, the
                // record gets a single entry of 8.
                if (!written.contains(entry.m_fullLabel)) {
                    using Value = std::decay_t<decltype(entry.m_storedValue)>;
                    ListOf<Value>(record).push_back(entry);
                }
            },
            loaded);
    }
}

// Gives the loaded value only if it was stored as exactly T; an int entry asked for as float
// counts as absent. The node then starts at its default and replaces the old entry at the next
// save.
template <class T>
std::optional<T> PersistentDataModule::LoadedContent(const std::string& fullLabel) const {
    const auto found = loadedIndex_.find(fullLabel);
    if (found == loadedIndex_.end()) {
        return std::nullopt;
    }
    if (const auto* entry =
            std::get_if<SerializedPersistentData<T>>(&storedDataFromDeserialization_[found->second])) {
        return entry->m_storedValue;
    }
    return std::nullopt;
}

// Finds or creates a node. The default matters only on creation and only when the record has no
// value of this type. Returns null when the label is already taken by a node of another type.
template <class T>
PersistentData<T>* PersistentDataModule::GetTyped(std::string_view label, const T& defaultValue,
                                                  PersistentDataParent* parent) {
    EnsureLoaded();
    if (parent != nullptr) {
        if (PersistentDataBase* existing = parent->Find(label)) {
            return dynamic_cast<PersistentData<T>*>(existing);
        }
        // Must be built the way the record's full labels are, or the stored value is not found and
        // the default is used instead.
        const std::string fullLabel = parent->FullLabel() + "_" + std::string(label);
        auto value = std::make_unique<PersistentData<T>>(
            std::string(label), LoadedContent<T>(fullLabel).value_or(defaultValue), parent);
        return static_cast<PersistentData<T>*>(parent->Register(std::move(value)));
    }
    if (const auto found = storedIndex_.find(label); found != storedIndex_.end()) {
        return dynamic_cast<PersistentData<T>*>(found->second);
    }
    auto value = std::make_unique<PersistentData<T>>(
        std::string(label), LoadedContent<T>(std::string(label)).value_or(defaultValue), nullptr);
    return static_cast<PersistentData<T>*>(RegisterData(std::move(value)));
}

// In these overloads the default's type picks T, so asking with an int for a value first requested
// as int64_t gives null.
PersistentData<int>* PersistentDataModule::GetData(std::string_view label, int defaultValue,
                                                   PersistentDataParent* parent) {
    return GetTyped(label, defaultValue, parent);
}
PersistentData<bool>* PersistentDataModule::GetData(std::string_view label, bool defaultValue,
                                                    PersistentDataParent* parent) {
    return GetTyped(label, defaultValue, parent);
}
PersistentData<int64_t>* PersistentDataModule::GetData(std::string_view label, int64_t defaultValue,
                                                       PersistentDataParent* parent) {
    return GetTyped(label, defaultValue, parent);
}
PersistentData<std::string>* PersistentDataModule::GetData(std::string_view label,
                                                           const std::string& defaultValue,
                                                           PersistentDataParent* parent) {
    return GetTyped(label, defaultValue, parent);
}
PersistentData<float>* PersistentDataModule::GetData(std::string_view label, float defaultValue,
                                                     PersistentDataParent* parent) {
    return GetTyped(label, defaultValue, parent);
}

PersistentDataBase* PersistentDataModule::GetData(std::string_view label, PersistentDataParent* parent) {
    EnsureLoaded();
    if (IsTopLevel(parent)) {
        if (const auto found = storedIndex_.find(label); found != storedIndex_.end()) {
            return found->second;
        }
        return RegisterData(std::make_unique<PersistentDataPlain>(std::string(label), nullptr));
    }
    if (PersistentDataBase* existing = parent->Find(label)) {
        return existing;
    }
    return parent->Register(std::make_unique<PersistentDataPlain>(std::string(label), parent));
}

PersistentDataParent* PersistentDataModule::GetParentData(std::string_view label,
                                                          PersistentDataParent* parent) {
    EnsureLoaded();
    if (IsTopLevel(parent)) {
        if (const auto found = storedIndex_.find(label); found != storedIndex_.end()) {
            return dynamic_cast<PersistentDataParent*>(found->second);
        }
        // The cast is sound because the node was just made as a parent, and its label was found
        // free above, so RegisterData has no clash to refuse.
        return static_cast<PersistentDataParent*>(
            RegisterData(std::make_unique<PersistentDataParent>(std::string(label), nullptr)));
    }
    if (PersistentDataBase* existing = parent->Find(label)) {
        return dynamic_cast<PersistentDataParent*>(existing);
    }
    return static_cast<PersistentDataParent*>(
        parent->Register(std::make_unique<PersistentDataParent>(std::string(label), parent)));
}

PersistentDataBase* PersistentDataModule::RegisterData(std::unique_ptr<PersistentDataBase> node) {
    EnsureLoaded();
    if (node == nullptr) {
        return nullptr;
    }
    if (storedIndex_.contains(node->label())) {
        Engine::Log::Error("Label <" + node->label() + "> is already in use");
        return nullptr;
    }
    // Taken before the move below. The nodes live on the heap, so this pointer and those in
    // storedIndex_ stay valid when the vector grows.
    PersistentDataBase* raw = node.get();
    storedIndex_.emplace(raw->label(), raw);
    storedData_.push_back(std::move(node));
    return raw;
}

// Looks only at what has been loaded and does not trigger a load, so it is false for everything
// before the first one.
bool PersistentDataModule::HasSerializedData(std::string_view fullLabel) const {
    return loadedIndex_.contains(std::string(fullLabel));
}

bool PersistentDataModule::HasCloudData(std::string_view label) const {
    return storedDataFromCloud_.contains(label);
}

void PersistentDataModule::MergeData(const CloudData& data) {
    EnsureLoaded();
    dataToMerge_.clear();
    CloudMerge::MergeData(data, *this);
    // What the loaded values took is kept in the record, so later requests and saves see it.
    for (auto& [index, mergedNode] : dataToMerge_) {
        // Only the values the merge asked for through DeserializedNode are in dataToMerge_; the
        // others are not touched.
        const auto& node = mergedNode;  // Clang 14 cannot capture a structured binding in a lambda
        std::visit(
            [&](auto& entry) {
                using Value = std::decay_t<decltype(entry.m_storedValue)>;
                if (const auto* merged = dynamic_cast<const PersistentData<Value>*>(node.get())) {
                    entry.m_storedValue = merged->Content();
                }
            },
            storedDataFromDeserialization_[index]);
    }
    dataToMerge_.clear();
}

CloudDictionary PersistentDataModule::GetStoredData(std::string_view path) {
    EnsureLoaded();
    // Only requested nodes are offered; loaded values that nobody asked for are not part of the
    // result.
    std::vector<PersistentDataBase*> topLevel;
    topLevel.reserve(storedData_.size());
    for (const auto& node : storedData_) {
        topLevel.push_back(node.get());
    }
    return CloudMerge::GetStoredData(topLevel, path);
}

PersistentDataBase* PersistentDataModule::StoredNode(std::string_view label) {
    const auto found = storedIndex_.find(label);
    return found != storedIndex_.end() ? found->second : nullptr;
}

// Wraps a loaded value in a temporary node so the merge can treat it like a requested one.
// MergeData copies the result back and then drops the node, so the pointer must not be kept.
PersistentDataBase* PersistentDataModule::DeserializedNode(std::string_view fullLabel) {
    const auto found = loadedIndex_.find(std::string(fullLabel));
    if (found == loadedIndex_.end()) {
        return nullptr;
    }
    // The first request creates an empty slot and fills it below; a repeated one gets the same
    // node, with any change already merged into it.
    std::unique_ptr<PersistentDataBase>& node = dataToMerge_[found->second];
    if (node == nullptr) {
        node = std::visit(
            [](const auto& entry) -> std::unique_ptr<PersistentDataBase> {
                using Value = std::decay_t<decltype(entry.m_storedValue)>;
                return std::make_unique<PersistentData<Value>>(entry.m_fullLabel, entry.m_storedValue,
                                                               nullptr, entry.mergeType);
            },
            storedDataFromDeserialization_[found->second]);
    }
    return node.get();
}

}  // namespace Zundrel::Data::Persistence
