#pragma once

#include <string>

namespace Zundrel::Data::Persistence {

// A scene component that owns one saved record and reads and writes it under its module name.
class ISaveLoadModule {
public:
    virtual ~ISaveLoadModule() = default;
    virtual const std::string& ModuleName() const = 0;
    virtual void Save() = 0;
    // Reads the record from the back end.
    virtual void Init() = 0;
    virtual void Load() = 0;
};

}  // namespace Zundrel::Data::Persistence
