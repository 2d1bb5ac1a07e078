#pragma once

#include <string_view>

#include "engine/events/Event.h"
#include "engine/result/Result.h"
#include "foundation/interface/ISaveRecord.h"

namespace Zundrel::Data::Persistence {

// The saving half of a save back end.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual Engine::Event<>& OnSaveDataCompleted() = 0;
    virtual Engine::Event<>& OnSaveDataFailed() = 0;
    virtual Engine::Status Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) = 0;
};

// The loading half of a save back end.
class ILoadData {
public:
    virtual ~ILoadData() = default;
    virtual Engine::Event<>& OnLoadDataCompleted() = 0;
    // Raised when nothing usable was stored under the name (missing, or set aside as unreadable).
    virtual Engine::Event<>& OnLoadDataFailed() = 0;
    virtual LoadStatus Load(ISaveRecord& into, std::string_view fileNameOrKey) = 0;
};

class ISaveLoadDataService : public ISaveData, public ILoadData {};

}  // namespace Zundrel::Data::Persistence
