#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Data::Persistence {

// A component whose values are persisted through a DataSaverListener on its object.
class IPersistentDataSaver {
public:
    virtual ~IPersistentDataSaver() = default;
    // Raised once the component is ready to receive its stored values.
    virtual Engine::Event<>& OnInitialize() = 0;
    // Raised when its values should be written.
    virtual Engine::Event<>& OnSave() = 0;
};

// Marks the listeners that bind a saver's values to a module.
class IPersistentDataSaverListener {
public:
    virtual ~IPersistentDataSaverListener() = default;
};

}  // namespace Zundrel::Data::Persistence
