#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ISettings.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/ITargetMasker.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy {

// Tests every frame whether the player is within reach and in the open, and raises OnCatchTarget with the
// spot where the kill is to be played, once per frame for as long as the test succeeds.
class EnemyPlayerCatcher : public Engine::Component,
                           public IEnemyPlayerCatcher,
                           public Abilities::ITargetMasker {
public:
    uint32_t layersToCheck = 0;
    // Eyes of the enemy; when not set, the sight's origin.
    Engine::Ref<Engine::SceneObject> enemyEyes;
    Engine::Ref<Engine::SceneObject> enemyFeet;
    float catchDistance = 1.0f;
    bool canCatch = true;
    bool debugs = false;
    int maskPlayerToLevel = 1;

    Player::IPlayer* player = nullptr;             // injected
    Zundrel::Data::ISettings* settings = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("layersToCheck", &EnemyPlayerCatcher::layersToCheck);
        f.Field("enemyEyes", &EnemyPlayerCatcher::enemyEyes);
        f.Field("enemyFeet", &EnemyPlayerCatcher::enemyFeet);
        f.Field("catchDistance", &EnemyPlayerCatcher::catchDistance);
        f.Field("debugs", &EnemyPlayerCatcher::debugs);
        f.Field("maskPlayerToLevel", &EnemyPlayerCatcher::maskPlayerToLevel);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyPlayerCatcher::player);
        f.Inject(&EnemyPlayerCatcher::settings);
    }

    void Awake() override;
    void Update() override;

    Engine::Event<Engine::Transform*>& OnCatchTarget() override { return onCatchTarget_; }
    // Makes every later ray hit nothing: no catch from then on.
    void DisableAbility() override;
    // In Ghost mode a stopped catcher stays stopped.
    void BeginAbility() override;
    void StopAbility() override { canCatch = false; }
    int MaskTargetToLevel() const override { return maskPlayerToLevel; }
    void SetMaskTargetToLevel(int value) override { maskPlayerToLevel = value; }

    Engine::Transform* KillPosition() const;
    // One frame's test.
    bool TestCatch();

private:
    Engine::Event<Engine::Transform*> onCatchTarget_;
    Engine::Ref<Engine::SceneObject> killPositionForAnimation_;
};

// Catches whatever target the enemy's sight follows now (the player or a hunted character).
class EnemyMultiTargetCatcher : public Engine::Component, public IEnemyPlayerCatcher {
public:
    uint32_t layersToCheck = 0;
    Engine::Ref<Engine::SceneObject> enemyEyes;
    Engine::Ref<Engine::SceneObject> enemyFeet;
    float catchDistance = 1.0f;
    bool canCatch = true;
    bool debugs = false;
    int maskPlayerToLevel = 1;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("layersToCheck", &EnemyMultiTargetCatcher::layersToCheck);
        f.Field("enemyEyes", &EnemyMultiTargetCatcher::enemyEyes);
        f.Field("enemyFeet", &EnemyMultiTargetCatcher::enemyFeet);
        f.Field("catchDistance", &EnemyMultiTargetCatcher::catchDistance);
        f.Field("debugs", &EnemyMultiTargetCatcher::debugs);
        f.Field("maskPlayerToLevel", &EnemyMultiTargetCatcher::maskPlayerToLevel);
    }

    void Awake() override;
    void Update() override;

    Engine::Event<Engine::Transform*>& OnCatchTarget() override { return onCatchTarget_; }
    void DisableAbility() override;
    void BeginAbility() override {}
    void StopAbility() override {}

    bool TestCatch();

private:
    Engine::Event<Engine::Transform*> onCatchTarget_;
    Engine::Ref<Engine::SceneObject> killPositionForAnimation_;
    IEnemySeeTarget* seeTarget_ = nullptr;
};

}  // namespace Zundrel::Game::IA::Enemy
