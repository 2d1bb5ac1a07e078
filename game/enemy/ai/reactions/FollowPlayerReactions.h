#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/RandomizableSetOfSounds.h"
#include "game/enemy/ai/behaviours/chase/EnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/behaviours/patrol/EnemyPatrolBehaviour.h"
#include "game/enemy/ai/behaviours/shower/EnemyObjectShower.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/ai/interface/IEnemyPatrolBehaviour.h"
#include "game/enemy/body/interface/WhileEnemyIsFollowingPlayer.h"
#include "game/interaction/interface/IInteractable.h"

// Reactions to what an enemy's behaviours report: a chase starts or stops, a patrol point is reached. Each
// finds its behaviour in its parents when it starts, binds, and unbinds when destroyed; without one it
// never reacts.
namespace Zundrel::Game::IA::Enemy {

// Reacts when the enemy starts chasing the player.
class OnFollowPlayer : public Engine::Component {
public:
    void Start() override;
    virtual void DoOnFollowPlayer() = 0;
    void OnDestroy() override;

protected:
    Engine::InterfaceRef<Behaviour::IEnemyFollowPlayerBehaviour> followPlayerBehaviour;
};

// Reacts when the enemy starts and when it stops chasing the player.
class WhileFollowPlayer : public Engine::Component {
public:
    void Start() override;
    virtual void DoOnFollowPlayer() = 0;
    virtual void DoOnStopFollowPlayer() = 0;
    void OnDestroy() override;

protected:
    Engine::InterfaceRef<Behaviour::IEnemyFollowPlayerBehaviour> followPlayerBehaviour;
};

// Reacts when the patrolling enemy reaches a waypoint where it waits.
class OnReachPatrolPoint : public Engine::Component {
public:
    void Start() override;
    virtual void DoOnReachPatrolPoint() = 0;
    void OnDestroy() override;

protected:
    Engine::InterfaceRef<Behaviour::IEnemyPatrolBehaviour> patrolBehaviour;
};

// The enemy speaks when a chase starts.
class PlayVoiceOnFollowPlayer : public OnFollowPlayer {
public:
    void DoOnFollowPlayer() final { PlayVoice(); }
    virtual void PlayVoice() = 0;
};

// The enemy speaks at a patrol point.
class PlayVoiceOnReachPatrolPoint : public OnReachPatrolPoint {
public:
    void DoOnReachPatrolPoint() final { PlayVoice(); }
    virtual void PlayVoice() = 0;
};

class PlayRandomizableVoicesOnFollowPlayer : public PlayVoiceOnFollowPlayer {
public:
    Engine::Ref<Audio::RandomizableSetOfSounds> randomizableSetOfSounds;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("randomizableSetOfSounds", &PlayRandomizableVoicesOnFollowPlayer::randomizableSetOfSounds);
    }

    void PlayVoice() override;
};

// A chase cry; with playLoopSound the sound plays for `duration` seconds of game time and is then stopped,
// however the chase goes meanwhile.
class PlaySoundOnFollowPlayer : public PlayVoiceOnFollowPlayer {
public:
    std::vector<std::string> audioNamesEffect;
    float duration = 5.0f;
    bool playLoopSound = true;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;      // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnFollowPlayer::audioNamesEffect);
        f.Field("duration", &PlaySoundOnFollowPlayer::duration);
        f.Field("playLoopSound", &PlaySoundOnFollowPlayer::playLoopSound);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnFollowPlayer::audioProvider);
        f.Inject(&PlaySoundOnFollowPlayer::timeAdapter);
    }

    void PlayVoice() override;

private:
    Engine::Task<> PlayLoopSound();
};

class PlayRandomizableVoicesOnReachPatrolPoint : public PlayVoiceOnReachPatrolPoint {
public:
    Engine::Ref<Audio::RandomizableSetOfSounds> randomizableSetOfSounds;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("randomizableSetOfSounds",
                &PlayRandomizableVoicesOnReachPatrolPoint::randomizableSetOfSounds);
    }

    void PlayVoice() override;
};

class PlaySoundOnReachPatrolPoint : public PlayVoiceOnReachPatrolPoint {
public:
    std::vector<std::string> audioNamesEffect;
    float probabilityToPlay = 1.0f;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundOnReachPatrolPoint::audioNamesEffect);
        f.Field("probabilityToPlay", &PlaySoundOnReachPatrolPoint::probabilityToPlay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnReachPatrolPoint::audioProvider);
    }

    void PlayVoice() override;
};

// A chase starts the patrol path over.
class ResetPathProviderOnFollowPlayer : public OnFollowPlayer {
public:
    Engine::Ref<Behaviour::WayPointsPathProvider> wayPointsPathProvider;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("wayPointsPathProvider", &ResetPathProviderOnFollowPlayer::wayPointsPathProvider);
    }

    void DoOnFollowPlayer() override;
};

// Marks a chase for level scripting; it does nothing itself.
class CheckableEventWhileEnemyIsFollowingPlayer : public OnFollowPlayer {
public:
    void DoOnFollowPlayer() override {}
};

class PlaySoundWhileFollowPlayer : public WhileFollowPlayer {
public:
    std::vector<std::string> audioNamesEffect;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioNamesEffect", &PlaySoundWhileFollowPlayer::audioNamesEffect);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundWhileFollowPlayer::audioProvider);
    }

    void DoOnFollowPlayer() override;
    // Stops every 3D sound on this object.
    void DoOnStopFollowPlayer() override;
};

// Achieves its checkable event at every chase start and fails it at every stop.
class CheckableEventWhileFollowPlayer : public WhileFollowPlayer {
public:
    std::string checkableEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventName", &CheckableEventWhileFollowPlayer::checkableEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckableEventWhileFollowPlayer::checkableEventsProvider);
    }

    void DoOnFollowPlayer() override;
    void DoOnStopFollowPlayer() override;
};

// Its own object is off while an enemy chases the player.
class DisableSceneObjectWhileEnemyIsFollowingPlayer : public WhileEnemyIsFollowingPlayer {
public:
    void DoOnStartFollowing() override;
    void DoOnEndFollowing() override;

private:
    void SetActive(bool value);
};

// The interactable on its object refuses interactions while an enemy chases the player.
class DisableInteractableWhileEnemyIsFollowingPlayer : public WhileEnemyIsFollowingPlayer {
public:
    void Start() override;
    void DoOnStartFollowing() override;
    void DoOnEndFollowing() override;

private:
    Engine::InterfaceRef<Game::Interaction::IInteractable>
        interactable_;  // on its object, taken when it starts
};

// Switches an object when the set chase behaviour starts; nothing is bound without one.
class ActiveObjectOnFollowPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool setActive = true;
    Engine::Ref<Behaviour::EnemyFollowPlayerBehaviour> followPlayerBehaviour;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnFollowPlayer::objectToActive);
        f.Field("setActive", &ActiveObjectOnFollowPlayer::setActive);
        f.Field("followPlayerBehaviour", &ActiveObjectOnFollowPlayer::followPlayerBehaviour);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnStartFollowingPlayer();

    Engine::Ref<Behaviour::EnemyFollowPlayerBehaviour> bound_;
};

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Behaviour {

// A chase hides what the enemy carries.
class HideObjectOnFollowPlayer : public OnFollowPlayer {
public:
    Engine::Ref<EnemyObjectShower> enemyObjectShower;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyObjectShower", &HideObjectOnFollowPlayer::enemyObjectShower);
    }

    void DoOnFollowPlayer() override;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
