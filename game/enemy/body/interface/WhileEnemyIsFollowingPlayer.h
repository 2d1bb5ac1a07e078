#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/IEnemyFollowPlayerBehaviour.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/enemy/body/interface/IEnemyTemporarilyDisabler.h"
#include "game/flow/interface/IEnemiesStarter.h"

namespace Zundrel::Game::IA::Enemy {

// Base of the components that act while any enemy of the level chases the player. It watches the enemies
// its starter lists when it starts (the chase on the enemy's object or below it, the life on the object, the
// timed disable on the object or below it) and passes every start and end on as it comes: it counts no
// chasers, so the first enemy to stop ends the effect although another may still chase. Header-only, because
// areas that only see interfaces derive from it; derived components that override Start call this one.
class WhileEnemyIsFollowingPlayer : public Engine::Component {
public:
    // The object carrying the scene's enemies starter.
    Engine::Ref<Engine::SceneObject> enemiesStarter;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemiesStarter", &WhileEnemyIsFollowingPlayer::enemiesStarter);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&WhileEnemyIsFollowingPlayer::timeAdapter);
    }

    // An enemy stopped following, was killed or was temporarily disabled.
    virtual void DoOnEndFollowing() = 0;
    // An enemy started following (or a temporarily disabled one came back).
    virtual void DoOnStartFollowing() = 0;

    void Start() override;
    void OnDestroy() final;

    // A temporary disable began (true) or ended (false).
    void OnEnemyDisabled(bool disabled);
    // Chase starts do not start the effect for 2000 ms of game time; overlapping calls keep one binding.
    Engine::Task<> DisableStartTemporarily();

private:
    void BindStarts();
    void UnbindStarts();

    std::vector<Engine::InterfaceRef<Behaviour::IEnemyFollowPlayerBehaviour>> enemiesFollowPlayerBehaviours_;
    std::vector<Engine::InterfaceRef<IKillable>> killableEnemies_;
    std::vector<Engine::InterfaceRef<Abilities::IEnemyTemporarilyDisabler>> enemydisablers_;
    bool startsBound_ = false;  // DoOnStartFollowing is on every follow behaviour's start event
};

inline void WhileEnemyIsFollowingPlayer::Start() {
    Engine::SceneObject* starterObject = enemiesStarter.Get();
    const IEnemiesStarter* starter =
        starterObject != nullptr ? starterObject->GetComponent<IEnemiesStarter>() : nullptr;
    if (starter == nullptr) {
        return;
    }
    for (Engine::SceneObject* enemy : starter->Enemies()) {
        // Behaviours may sit on children of the enemy's object, one per State.
        if (auto* follow = enemy->GetComponentInChildren<Behaviour::IEnemyFollowPlayerBehaviour>()) {
            follow->OnStopFollowingPlayer().Add(this, &WhileEnemyIsFollowingPlayer::DoOnEndFollowing);
            enemiesFollowPlayerBehaviours_.emplace_back(follow);
        }
        if (auto* killable = enemy->GetComponent<IKillable>()) {
            killable->OnBeKilled().Add(this, &WhileEnemyIsFollowingPlayer::DoOnEndFollowing);
            killableEnemies_.emplace_back(killable);
        }
        if (auto* disabler = enemy->GetComponentInChildren<Abilities::IEnemyTemporarilyDisabler>()) {
            disabler->OnTemporarilyDisabled().Add(this, &WhileEnemyIsFollowingPlayer::OnEnemyDisabled);
            enemydisablers_.emplace_back(disabler);
        }
    }
    BindStarts();
}

inline void WhileEnemyIsFollowingPlayer::OnDestroy() {
    UnbindStarts();
    for (const auto& follow : enemiesFollowPlayerBehaviours_) {
        if (auto* alive = follow.Get()) {
            alive->OnStopFollowingPlayer().Remove(this, &WhileEnemyIsFollowingPlayer::DoOnEndFollowing);
        }
    }
    for (const auto& killable : killableEnemies_) {
        if (auto* alive = killable.Get()) {
            alive->OnBeKilled().Remove(this, &WhileEnemyIsFollowingPlayer::DoOnEndFollowing);
        }
    }
    for (const auto& disabler : enemydisablers_) {
        if (auto* alive = disabler.Get()) {
            alive->OnTemporarilyDisabled().Remove(this, &WhileEnemyIsFollowingPlayer::OnEnemyDisabled);
        }
    }
    enemiesFollowPlayerBehaviours_.clear();
    killableEnemies_.clear();
    enemydisablers_.clear();
}

inline void WhileEnemyIsFollowingPlayer::OnEnemyDisabled(bool disabled) {
    if (disabled) {
        DoOnEndFollowing();
        DisableStartTemporarily().Forget();
    } else {
        DoOnStartFollowing();
    }
}

// A member coroutine: it never resumes once the component is destroyed.
inline Engine::Task<> WhileEnemyIsFollowingPlayer::DisableStartTemporarily() {
    UnbindStarts();
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(2000);
    }
    BindStarts();
}

inline void WhileEnemyIsFollowingPlayer::BindStarts() {
    if (startsBound_) {
        return;
    }
    for (const auto& follow : enemiesFollowPlayerBehaviours_) {
        if (auto* alive = follow.Get()) {
            alive->OnStartFollowingPlayer().Add(this, &WhileEnemyIsFollowingPlayer::DoOnStartFollowing);
        }
    }
    startsBound_ = true;
}

inline void WhileEnemyIsFollowingPlayer::UnbindStarts() {
    if (!startsBound_) {
        return;
    }
    for (const auto& follow : enemiesFollowPlayerBehaviours_) {
        if (auto* alive = follow.Get()) {
            alive->OnStartFollowingPlayer().Remove(this, &WhileEnemyIsFollowingPlayer::DoOnStartFollowing);
        }
    }
    startsBound_ = false;
}

}  // namespace Zundrel::Game::IA::Enemy
