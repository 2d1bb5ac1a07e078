#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/interface/CloudData.h"
#include "foundation/interface/PersistentData.h"

namespace Zundrel::Data::Persistence {

// A persistent-data module as its listeners see it: typed values found or created by label under an
// optional parent, starting from the saved value, and Save.
class ISaveLoadPersistanceService {
public:
    virtual ~ISaveLoadPersistanceService() = default;

    // Writes the module's record through its back end.
    virtual void Save() = 0;
    // Merges a downloaded copy into the module's values; entries no value holds are kept aside.
    virtual void MergeData(const CloudData& data) = 0;
    // The module's values in the nested shape a cloud copy has, to upload.
    virtual CloudDictionary GetStoredData(std::string_view path) = 0;
    // A plain node (never saved); a parent with an empty label counts as none.
    virtual PersistentDataBase* GetData(std::string_view label, PersistentDataParent* parent) = 0;
    // Null when the label holds another kind of node.
    virtual PersistentDataParent* GetParentData(std::string_view label, PersistentDataParent* parent) = 0;

    // The value of that label under the parent (none: top level). A new value starts from the saved one
    // when the record holds one of this type, else from defaultValue; an existing one ignores the default.
    // Null when the label holds a node of another kind.
    virtual PersistentData<int>* GetData(std::string_view label, int defaultValue,
                                         PersistentDataParent* parent) = 0;
    virtual PersistentData<bool>* GetData(std::string_view label, bool defaultValue,
                                          PersistentDataParent* parent) = 0;
    virtual PersistentData<int64_t>* GetData(std::string_view label, int64_t defaultValue,
                                             PersistentDataParent* parent) = 0;
    virtual PersistentData<std::string>* GetData(std::string_view label, const std::string& defaultValue,
                                                 PersistentDataParent* parent) = 0;
    virtual PersistentData<float>* GetData(std::string_view label, float defaultValue,
                                           PersistentDataParent* parent) = 0;

    // A text literal is a string default, not a bool one.
    PersistentData<std::string>* GetData(std::string_view label, const char* defaultValue,
                                         PersistentDataParent* parent) {
        return GetData(label, std::string(defaultValue), parent);
    }
};

}  // namespace Zundrel::Data::Persistence
