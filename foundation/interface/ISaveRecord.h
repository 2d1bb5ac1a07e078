#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result/Result.h"

namespace Zundrel::Data::Persistence {

// A save record as the back ends handle it: pretty-printed JSON text both ways, and the binary object graph
// both ways. A failed read leaves the record as it was and says why, naming `source` (the file or entry).
class ISaveRecord {
public:
    virtual ~ISaveRecord() = default;
    virtual std::string ToJsonText() const = 0;
    virtual Engine::Status ReadJsonText(std::string_view text, const std::string& source) = 0;
    virtual std::vector<std::byte> ToBinary() const = 0;
    virtual Engine::Status ReadBinary(std::span<const std::byte> bytes, const std::string& source) = 0;
};

// What a load found under a module's name.
enum class LoadStatus {
    Loaded,    // the record was read
    Missing,   // nothing (or nothing but an empty file) is stored under the name
    SetAside,  // what was stored could not be read; it was moved aside (".bad") and the name is free
    Blocked,   // nothing could be read and the stored data could not be moved aside: saving would destroy it
};

}  // namespace Zundrel::Data::Persistence
