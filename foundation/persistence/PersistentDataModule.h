#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "foundation/cloud/CloudMerge.h"
#include "foundation/interface/ISaveLoadPersistanceService.h"
#include "foundation/interface/PersistentData.h"
#include "foundation/persistence/PersistentSaveData.h"
#include "foundation/persistence/SaveLoadModuleAbstract.h"

namespace Zundrel::Data::Persistence {

// A tree of named, typed values (under named parents) read from one saved record when the module is
// created and written back when it is disabled or whenever a listener asks. Values stored in the record
// that nobody requested in this run are written back unchanged, so a component that did not load this run
// keeps its data.
class PersistentDataModule final : public SaveLoadModuleAbstract<PersistentSaveData>,
                                   public ISaveLoadPersistanceService,
                                   private ICloudMergeContainers {
public:
    using ISaveLoadPersistanceService::GetData;

    // Sets up the save cipher's key, then loads.
    void Awake() override;
    void OnDisable() override;

    // Writes every requested value, then the unrequested stored ones.
    void Save() override;
    // Reads the record (an empty one when none is usable); saves at once when the cipher has just made the
    // per-install key, so the record is stored under it.
    void Load() override;

    // A downloaded copy: requested values take it by their rule; loaded values nobody requested take it
    // by the rule their record gave them; entries nothing holds are stashed.
    void MergeData(const CloudData& data) override;
    CloudDictionary GetStoredData(std::string_view path) override;

    PersistentDataBase* GetData(std::string_view label, PersistentDataParent* parent) override;
    PersistentDataParent* GetParentData(std::string_view label, PersistentDataParent* parent) override;
    PersistentData<int>* GetData(std::string_view label, int defaultValue,
                                 PersistentDataParent* parent) override;
    PersistentData<bool>* GetData(std::string_view label, bool defaultValue,
                                  PersistentDataParent* parent) override;
    PersistentData<int64_t>* GetData(std::string_view label, int64_t defaultValue,
                                     PersistentDataParent* parent) override;
    PersistentData<std::string>* GetData(std::string_view label, const std::string& defaultValue,
                                         PersistentDataParent* parent) override;
    PersistentData<float>* GetData(std::string_view label, float defaultValue,
                                   PersistentDataParent* parent) override;

    // Adds a top-level node; a label already in use is logged and the node dropped (null).
    PersistentDataBase* RegisterData(std::unique_ptr<PersistentDataBase> node);
    // Whether the loaded record holds a value under the full label.
    bool HasSerializedData(std::string_view fullLabel) const;
    // Whether the stash of downloaded values holds the label; HasData: either of the two.
    bool HasCloudData(std::string_view label) const;
    bool HasData(std::string_view label) const { return HasSerializedData(label) || HasCloudData(label); }

private:
    using LoadedValue = std::variant<SerializedPersistentData<int>, SerializedPersistentData<bool>,
                                     SerializedPersistentData<int64_t>, SerializedPersistentData<std::string>,
                                     SerializedPersistentData<float>>;

    template <class T>
    PersistentData<T>* GetTyped(std::string_view label, const T& defaultValue, PersistentDataParent* parent);
    template <class T>
    std::optional<T> LoadedContent(const std::string& fullLabel) const;
    template <class T>
    void TakeLoaded(const std::vector<SerializedPersistentData<T>>& list);
    void EnsureLoaded();
    void Serialize(PersistentSaveData& record) const;

    PersistentDataBase* StoredNode(std::string_view label) override;
    PersistentDataBase* DeserializedNode(std::string_view fullLabel) override;
    std::map<std::string, CloudValue, std::less<>>& CloudStash() override { return storedDataFromCloud_; }

    std::vector<std::unique_ptr<PersistentDataBase>> storedData_;  // top-level nodes, registration order
    std::map<std::string, PersistentDataBase*, std::less<>> storedIndex_;  // the same by label
    std::vector<LoadedValue> storedDataFromDeserialization_;              // the record's values, in its order
    std::unordered_map<std::string, size_t> loadedIndex_;                 // full label -> first loaded value
    bool loaded_ = false;                                                 // Load ran
    std::map<std::string, CloudValue, std::less<>> storedDataFromCloud_;  // downloaded, held by no value
    // Merge scratch: loaded values as nodes, by their index in storedDataFromDeserialization_.
    std::map<size_t, std::unique_ptr<PersistentDataBase>> dataToMerge_;
};

}  // namespace Zundrel::Data::Persistence
