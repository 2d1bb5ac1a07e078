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
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Interaction {

// The bomb: set off, it counts down with an alarm noise that draws the enemies, stops enemies that walk
// into its zone without chasing the player, then explodes, killing the player within its range and
// hitting what explosions hit.
class Explodable : public Engine::Component, public IExplodable {
public:
    // Shown from the explosion on.
    Engine::Ref<Engine::SceneObject> explosionEffect;
    std::string achieveEventOnRecharge;
    std::vector<std::string> failEventsOnExplode;
    float explosionRange = 1.7f;         // units: kill and hit radius
    float countDownToExplosion = 10.0f;  // seconds
    // Read by nothing.
    std::string enemiesTag;
    std::string explosionSoundName;
    std::string countDownSoundName;
    std::string countDownEndSoundName;
    // The enemy-idle trigger's object: switched on for the countdown.
    Engine::Ref<Engine::SceneObject> idleOnTriggerEnter;
    // The layer that trigger takes during the countdown.
    std::string triggerLayerName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Audio::IAudioProvider* audioProvider = nullptr;                                // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;                     // injected
    Player::IPlayer* player = nullptr;                                             // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected

    // Seconds between the end sound and the explosion.
    static constexpr int kEndSoundMilliseconds = 1000;
    // Hittables are measured from this far above their position.
    static constexpr float kHittableRaise = 0.3f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("explosionEffect", &Explodable::explosionEffect);
        f.Field("achieveEventOnRecharge", &Explodable::achieveEventOnRecharge);
        f.Field("failEventsOnExplode", &Explodable::failEventsOnExplode);
        f.Field("explosionRange", &Explodable::explosionRange);
        f.Field("countDownToExplosion", &Explodable::countDownToExplosion);
        f.Field("enemiesTag", &Explodable::enemiesTag);
        f.Field("explosionSoundName", &Explodable::explosionSoundName);
        f.Field("countDownSoundName", &Explodable::countDownSoundName);
        f.Field("countDownEndSoundName", &Explodable::countDownEndSoundName);
        f.Field("idleOnTriggerEnter", &Explodable::idleOnTriggerEnter);
        f.Field("triggerLayerName", &Explodable::triggerLayerName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Explodable::checkableEventsProvider);
        f.Inject(&Explodable::audioProvider);
        f.Inject(&Explodable::noiseManager);
        f.Inject(&Explodable::player);
        f.Inject(&Explodable::timeAdapter);
    }

    void Awake() override;
    void OnEnable() override;
    // Counts down and explodes; a second call during a countdown runs a second one.
    void Explode() override;
    // Hides the explosion and achieves achieveEventOnRecharge; for scene wiring.
    void Recharge();

private:
    friend struct ExplodableSequence;
    void Disarm();
    void SetInteractableEnabled(bool value);
    void BeginCountDown();
    void EndCountDown();
    void Blast();
};

}  // namespace Zundrel::Game::Interaction
