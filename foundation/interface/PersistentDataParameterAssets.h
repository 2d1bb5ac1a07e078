#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

namespace Zundrel::Data::Persistence {

// A data asset naming one persisted value: its label in the module. The listener that uses it keeps the
// bound value itself, since assets are shared read-only data (two listeners naming the same label under the
// same parent get the same value object from the module anyway).
template <class T>
class PersistentDataParameterAsset : public Engine::Asset {
public:
    using ValueType = T;

    const std::string& ParameterName() const { return parameterName; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parameterName", &PersistentDataParameterAsset::parameterName);
    }

    std::string parameterName;  // the value's label
};

class PersistentDataParameterBoolAsset final : public PersistentDataParameterAsset<bool> {};
class PersistentDataParameterIntAsset final : public PersistentDataParameterAsset<int> {};
class PersistentDataParameterLongAsset final : public PersistentDataParameterAsset<int64_t> {};
class PersistentDataParameterStringAsset final : public PersistentDataParameterAsset<std::string> {};
class PersistentDataParameterFloatAsset final : public PersistentDataParameterAsset<float> {};

// A data asset naming a top-level parent of a module, under which a listener's values are grouped.
class PersistentDataParameterParentAsset final : public Engine::Asset {
public:
    const std::string& ParentName() const { return parentName; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parentName", &PersistentDataParameterParentAsset::parentName);
    }

    std::string parentName;
};

}  // namespace Zundrel::Data::Persistence
