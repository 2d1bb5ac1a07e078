#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IVornExtraSettings.h"

namespace Vorn::Code::Managers {

// Shows the level's flares when the flares switch allows them and hides them otherwise, a second of game
// time after the level starts and after every write of the switch.
class VornFlaresManager final : public Zundrel::Engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("flaresInScene", &VornFlaresManager::flaresInScene);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&VornFlaresManager::ivornExtraSettings);
        f.Inject(&VornFlaresManager::timeAdapter);
    }

    std::vector<Zundrel::Engine::Ref<Zundrel::Engine::SceneObject>> flaresInScene;  // editor-set
    Interfaces::IVornExtraSettings* ivornExtraSettings = nullptr;                   // injected
    Zundrel::Utils::ITimeAdapter* timeAdapter = nullptr;                            // injected

private:
    void OnUpdateFlares();
    // Waits 1000 ms of game time, then applies the switch as it is at that moment.
    Zundrel::Engine::Task<> Refresh();

    Zundrel::Engine::EventHandle subscription_;  // our OnUpdateFlares handler, once started
};

}  // namespace Vorn::Code::Managers
