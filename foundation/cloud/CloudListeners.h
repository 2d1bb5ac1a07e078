#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICloudListeners.h"
#include "foundation/interface/ICloudService.h"

namespace Zundrel::Data::Persistence {

// Passes the cloud service's merge to the ICloudMergeListener on the same object (its Refresh).
// Silent while no cloud service is bound or no companion is there.
class CloudMergerListener final : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CloudMergerListener::cloudService);
    }

    void Awake() override;
    void OnDestroy() override;

    ICloudMergeListener* cloudMergeListener = nullptr;  // found on the object when created
    ICloudService* cloudService = nullptr;              // injected when a provider is bound

private:
    Engine::EventHandle subscription_;
};

// Passes the cloud service's registration to the ICloudRegisterListener on the same object.
class CloudRegisterListener final : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CloudRegisterListener::cloudService);
    }

    void Awake() override;
    void OnDestroy() override;

    ICloudRegisterListener* cloudRegisterListener = nullptr;  // found on the object when created
    ICloudService* cloudService = nullptr;                    // injected when a provider is bound

private:
    Engine::EventHandle subscription_;
};

// Placeholders of cloud readers; they do nothing.
class ServerReaderService final : public Engine::Component {};
class FirestoreReaderService final : public Engine::Component {};

}  // namespace Zundrel::Data::Persistence
