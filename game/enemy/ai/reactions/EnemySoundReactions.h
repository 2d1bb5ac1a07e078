#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/behaviours/rest/EnemyRestBehaviour.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "game/enemy/ai/interface/IEnemyLookForPlayerBehaviour.h"
#include "game/enemy/ai/interface/IEnemyRestBehaviour.h"
#include "game/enemy/ai/interface/Location.h"
#include "game/enemy/ai/reactions/ReactionBindings.h"
#include "game/enemy/ai/zones/EnemyPlayerOnMyZoneBehaviour.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/player/interface/IPlayer.h"

// The enemy's voice: each component listens to one or two events of the enemy or of the player and plays a
// random sound of its list, under the gates its fields name.
namespace Zundrel::Game::IA::Enemy {

// After a kill has ended.
class PlaySoundAfterAttack : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    float probabilityToPlay = 1.0f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundAfterAttack::audioNamesEffect);
        f.Field("probabilityToPlay", &PlaySoundAfterAttack::probabilityToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundAfterAttack::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerIsDead();

    ReactionBindings bindings_;
};

// When the search asks to walk to where the player was last seen.
class PlaySoundOnArriveLastSeenPosition : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    float probabilityToPlay = 1.0f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnArriveLastSeenPosition::audioNamesEffect);
        f.Field("probabilityToPlay", &PlaySoundOnArriveLastSeenPosition::probabilityToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnArriveLastSeenPosition::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetNewPositionFound(Engine::Vector3 position);

    ReactionBindings bindings_;
};

// The player dies by accident next to this enemy: a sound at its kill point.
class PlaySoundOnFallPlayer : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    Engine::Ref<Engine::SceneObject> killTransform;
    Player::IPlayer* player = nullptr;               // injected
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnFallPlayer::audioNamesEffect);
        f.Field("killTransform", &PlaySoundOnFallPlayer::killTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnFallPlayer::player);
        f.Inject(&PlaySoundOnFallPlayer::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerEvent();

    ReactionBindings bindings_;
};

// The player is stunned next to this enemy: a sound at its kill point.
class PlaySoundOnStunPlayer : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    Engine::Ref<Engine::SceneObject> killTransform;
    Player::IPlayer* player = nullptr;               // injected
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnStunPlayer::audioNamesEffect);
        f.Field("killTransform", &PlaySoundOnStunPlayer::killTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnStunPlayer::player);
        f.Inject(&PlaySoundOnStunPlayer::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerEvent();

    ReactionBindings bindings_;
};

// A heard noise or alarm; silent while the enemy runs, is disabled or is dead.
class PlaySoundOnHearNoise : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    float probabilityToPlay = 0.5f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnHearNoise::audioNamesEffect);
        f.Field("probabilityToPlay", &PlaySoundOnHearNoise::probabilityToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnHearNoise::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnHear(Engine::Vector3 position, Scene::Location location);

    ReactionBindings bindings_;
};

// The enemy strays out of its zones.
class PlaySoundOnLeaveMyZone : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    Engine::Ref<EnemyPlayerOnMyZoneBehaviour> playerOnMyZoneBehaviour;
    float probabilityToPlay = 1.0f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnLeaveMyZone::audioNamesEffect);
        f.Field("playerOnMyZoneBehaviour", &PlaySoundOnLeaveMyZone::playerOnMyZoneBehaviour);
        f.Field("probabilityToPlay", &PlaySoundOnLeaveMyZone::probabilityToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnLeaveMyZone::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnLeaveMyZone();

    ReactionBindings bindings_;
};

// The reaction on first seeing the player.
class PlaySoundOnSeePlayer : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnSeePlayer::audioNamesEffect);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnSeePlayer::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnSeePlayerReaction();

    ReactionBindings bindings_;
};

// A chase ends while the player can still move.
class PlaySoundOnStopFollowingPlayer : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    float probToPlay = 0.5f;
    Player::IPlayer* player = nullptr;               // injected
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnStopFollowingPlayer::audioNamesEffect);
        f.Field("probToPlay", &PlaySoundOnStopFollowingPlayer::probToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnStopFollowingPlayer::player);
        f.Inject(&PlaySoundOnStopFollowingPlayer::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStopFollowingPlayer();

    ReactionBindings bindings_;
};

// The enemy closing its eyes to rest; the sound stops when the rest ends.
class PlaySoundOnRestingCloseEyes : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    float probabilityToPlay = 1.0f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnRestingCloseEyes::audioNamesEffect);
        f.Field("probabilityToPlay", &PlaySoundOnRestingCloseEyes::probabilityToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnRestingCloseEyes::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnCloseEyes();
    void OnStopResting();

    ReactionBindings bindings_;
    std::string currentlyPlayingSound;
};

// A snore every timeBetweenSounds seconds of game time while the enemy rests, the first after one interval;
// the last one stops when the rest ends (or the rest's object goes out of the scene).
class PlaySoundOnSleep : public Engine::Component {
public:
    std::vector<std::string> audioNamesEffect;
    float timeBetweenSounds = 5.0f;
    Engine::Ref<Behaviour::EnemyRestBehaviour> rest;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnSleep::audioNamesEffect);
        f.Field("timeBetweenSounds", &PlaySoundOnSleep::timeBetweenSounds);
        f.Field("rest", &PlaySoundOnSleep::rest);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnSleep::audioProvider);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartResting();
    void EndSleep();

    ReactionBindings bindings_;
    std::string playingSound;
    bool playSound = false;
    float currentTime = 0.0f;
};

// Whether the player's body stands closer than 1.5 to the transform.
bool PlayerNearKillPoint(const Player::IPlayer& player, const Engine::Transform& killTransform);

}  // namespace Zundrel::Game::IA::Enemy
