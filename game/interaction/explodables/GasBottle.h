#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/IExplodable.h"

namespace Zundrel::Game::Interaction {

// The gas bottle: set off, it stands upright, loses its cap and releases gas for a fixed time; what the
// gas does is up to the components on the gas effect.
class GasBottle : public Engine::Component, public IExplodable {
public:
    Engine::Ref<Engine::SceneObject> gasEffect;
    // The bottle's cap.
    Engine::Ref<Engine::SceneObject> tapa;
    // Read by nothing: the gas effect carries what cures.
    Engine::Ref<Engine::SceneObject> cureEnemiesTrigger;
    float countDownSeconds = 15.0f;      // read by nothing
    float beforeAndAfterSeconds = 3.0f;  // read by nothing
    std::string triggerLayerName;        // read by nothing
    std::vector<std::string> failEventsOnExplode;
    std::string gasSoundName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Audio::IAudioProvider* audioProvider = nullptr;                                // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected

    static constexpr int kReleaseMilliseconds = 10000;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gasEffect", &GasBottle::gasEffect);
        f.Field("tapa", &GasBottle::tapa);
        f.Field("cureEnemiesTrigger", &GasBottle::cureEnemiesTrigger);
        f.Field("countDownSeconds", &GasBottle::countDownSeconds);
        f.Field("beforeAndAfterSeconds", &GasBottle::beforeAndAfterSeconds);
        f.Field("triggerLayerName", &GasBottle::triggerLayerName);
        f.Field("failEventsOnExplode", &GasBottle::failEventsOnExplode);
        f.Field("gasSoundName", &GasBottle::gasSoundName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GasBottle::checkableEventsProvider);
        f.Inject(&GasBottle::audioProvider);
        f.Inject(&GasBottle::timeAdapter);
    }

    void Awake() override { Recharge(); }
    void OnEnable() override { Recharge(); }
    // Releases the gas for ten seconds of game time.
    void Explode() override;
    // Hides the gas; for scene wiring.
    void Recharge();

private:
    Engine::Task<> Release();
    void SetInteractableEnabled(bool value);
    void SetKinematic(bool value);
};

}  // namespace Zundrel::Game::Interaction
