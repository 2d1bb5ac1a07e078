#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IGameProgressService.h"

namespace Zundrel::Composition {

// The demo level's day reset until a level piece resets its set-ups by the rules: at the start of each
// day it resets the resettable on `resetable` (its own object when unset) and traces where the group's
// root was and where it is after the reset.
class ResetOnNewDay final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> resetable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("resetable", &ResetOnNewDay::resetable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ResetOnNewDay::gameProgressService);
    }

    void Start() override;
    void OnDestroy() override;

    Data::Progression::IGameProgressService* gameProgressService = nullptr;  // injected

private:
    void OnNewDay();

    Engine::InterfaceRef<Data::Progression::IGameProgressService> subscribed_;
    Engine::EventHandle handle_;
};

}  // namespace Zundrel::Composition
