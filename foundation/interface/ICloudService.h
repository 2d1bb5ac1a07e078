#pragma once

#include <string>

#include "engine/events/Event.h"
#include "foundation/interface/CloudData.h"
#include "foundation/interface/IServerAuthenticatorService.h"
#include "foundation/interface/IServerStorageService.h"

namespace Zundrel::Data::Persistence {

// A cloud copy of the persistent-data modules with user sign-in. Nothing in the game implements it or
// binds it, so the merge and register listeners stay silent. Events carry no arguments.
class ICloudService {
public:
    virtual ~ICloudService() = default;

    virtual IServerAuthenticatorService* Auth() = 0;
    virtual IServerStorageService* Storage() = 0;
    virtual Engine::Event<>& OnReadyToUseEvent() = 0;
    // A downloaded copy was merged into the modules: listeners re-read their values.
    virtual Engine::Event<>& OnMerge() = 0;
    virtual Engine::Event<>& OnRegisterEvent() = 0;
    virtual int SaveVersion() const = 0;
    virtual bool ReadyToUse() const = 0;
    virtual bool Enabled() const = 0;
    virtual std::string ID() const = 0;
    virtual void Check() = 0;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    virtual void SaveData(const CloudDictionary& data) = 0;
    // The copy received last.
    virtual const CloudData& ReceiveData() const = 0;
};

}  // namespace Zundrel::Data::Persistence
