#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerChaseDetector.h"

namespace Zundrel::Game::Player {

// Tells the music when the player is being chased: a chase starts when a watched enemy sees the player
// while standing within the view angle of the player's camera, and ends some seconds of game time after
// the last such sighting, or at once when a watched enemy is electrocuted or hit.
class ChaseAudioBehaviour final : public Engine::Component, public IPlayerChaseDetector {
public:
    std::string audioHitOnChaseName = "TenseHit";
    float minAngle = -80.0f;             // degrees
    float maxAngle = 80.0f;              // degrees
    float neededTimeToEndChase = 10.0f;  // seconds without a sighting
    float currentChaseTimeLeft = 0.0f;   // countdown of the running chase
    bool checking = false;               // the countdown runs
    bool inChase = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioHitOnChaseName", &ChaseAudioBehaviour::audioHitOnChaseName);
        f.Field("minAngle", &ChaseAudioBehaviour::minAngle);
        f.Field("maxAngle", &ChaseAudioBehaviour::maxAngle);
        f.Field("neededTimeToEndChase", &ChaseAudioBehaviour::neededTimeToEndChase);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ChaseAudioBehaviour::audioProvider);
        f.Inject(&ChaseAudioBehaviour::player);
        f.Inject(&ChaseAudioBehaviour::timeAdapter);
    }

    void OnDestroy() override;

    Engine::Event<>& OnStartChase() override { return onStartChase_; }
    Engine::Event<>& OnEndChase() override { return onEndChase_; }
    // Watches those of the enemies that carry the chase-music ability; the token is not used.
    void Initialize(const std::vector<Engine::SceneObject*>& enemiesAIs,
                    Engine::CancellationToken cancellationToken) override;
    // Ends the chase; raises OnEndChase whether or not one was on.
    void StopChase() override;

    void OnTargetSeen();
    // Whether a point (an enemy's eyes) lies within the view angles of the player's camera.
    bool EnemieInFOV(Engine::Vector3 origin) const;
    // The countdown of one chase, in one-second steps of game time.
    Engine::Task<> Chase();
    // The electrocution and projectile-hit handler; the time is ignored.
    void OnEnemyElectrocuted(float duration);

    Audio::IAudioProvider* audioProvider = nullptr;  // injected
    IPlayer* player = nullptr;                       // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;      // injected

private:
    // A watched sight, with its component so a destroyed enemy is skipped.
    struct WatchedSight {
        Engine::Ref<Engine::Object> owner;
        IA::Enemy::IEnemySeeTarget* sight = nullptr;
    };

    // Takes every handler of this detector off the enemies of the last Initialize that still exist.
    void Unwatch();
    void EndChase();

    std::vector<Engine::Ref<Engine::SceneObject>> enemies_;
    std::vector<WatchedSight> enemiesSeeTarget_;
    uint64_t chaseGeneration_ = 0;  // tells a countdown left over from an ended chase to stop
    Engine::Event<> onStartChase_;
    Engine::Event<> onEndChase_;
};

}  // namespace Zundrel::Game::Player
