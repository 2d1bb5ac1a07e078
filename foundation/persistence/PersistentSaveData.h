#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/interface/PersistentData.h"

namespace Zundrel::Data::Persistence {

// One value as the saved record holds it. In JSON: label, prefix, m_fullLabel, m_storedValue (the merge
// rule is left out); the binary back end keeps the rule too.
template <class T>
struct SerializedPersistentData {
    std::string label;
    std::string prefix;
    std::string m_fullLabel;
    T m_storedValue{};
    MergeType mergeType = MergeType::Local;  // what a JSON record, which does not carry it, reads back as

    static constexpr std::string_view kJsonSkip[] = {"mergeType"};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("label", &SerializedPersistentData::label);
        f.Field("prefix", &SerializedPersistentData::prefix);
        f.Field("m_fullLabel", &SerializedPersistentData::m_fullLabel);
        f.Field("m_storedValue", &SerializedPersistentData::m_storedValue);
        f.Field("mergeType", &SerializedPersistentData::mergeType);
    }

    template <class Archive>
    void serialize(Archive& archive) {
        auto rule = static_cast<int32_t>(mergeType);
        archive(label, prefix, m_fullLabel, m_storedValue, rule);
        mergeType = static_cast<MergeType>(rule);
    }
};

// The saved record of a persistent-data module: every value, one list per type, parents flattened into
// full labels.
struct PersistentSaveData {
    std::vector<SerializedPersistentData<int>> serializedStoredIntData;
    std::vector<SerializedPersistentData<bool>> serializedStoredBoolData;
    std::vector<SerializedPersistentData<int64_t>> serializedStoredLongData;
    std::vector<SerializedPersistentData<std::string>> serializedStoredStringData;
    std::vector<SerializedPersistentData<float>> serializedStoredFloatData;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("serializedStoredIntData", &PersistentSaveData::serializedStoredIntData);
        f.Field("serializedStoredBoolData", &PersistentSaveData::serializedStoredBoolData);
        f.Field("serializedStoredLongData", &PersistentSaveData::serializedStoredLongData);
        f.Field("serializedStoredStringData", &PersistentSaveData::serializedStoredStringData);
        f.Field("serializedStoredFloatData", &PersistentSaveData::serializedStoredFloatData);
    }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(serializedStoredIntData, serializedStoredBoolData, serializedStoredLongData,
                serializedStoredStringData, serializedStoredFloatData);
    }
};

// A pair of editor-set strings kept for scene data that names it; nothing reads it.
struct ConfigurationProperty {
    std::string propertyName;
    std::string propertyValue;

    const std::string& PropertyName() const { return propertyName; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("propertyName", &ConfigurationProperty::propertyName);
        f.Field("propertyValue", &ConfigurationProperty::propertyValue);
    }
};

}  // namespace Zundrel::Data::Persistence
