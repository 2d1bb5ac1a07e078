#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/ai/interface/ITargetMasker.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// An enemy's sight of the player, tested every frame while it looks: OnTargetSeen on every frame the player
// is seen, OnTargetLost on every other frame. The cone angle follows the enemy's stats at each level start.
class SeeTargetAbility : public Engine::Component,
                         public virtual IEnemySeeTarget,
                         public virtual ITargetMasker {
public:
    uint32_t layersToCheck = 0xFFFFFFFFu;
    Engine::Ref<Engine::SceneObject> originTransform;
    float maxDistance = 15.0f;
    float minDistance = 1.5f;
    float maxAngleToSee = 90.0f;
    int maskPlayerToLevel = 1;
    bool canSeePlayerWhileStuned = true;
    Game::IGameRestarter* gameRestarter = nullptr;  // injected when bound
    Player::IPlayer* player = nullptr;              // injected when bound

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("layersToCheck", &SeeTargetAbility::layersToCheck);
        f.Field("originTransform", &SeeTargetAbility::originTransform);
        f.Field("maxDistance", &SeeTargetAbility::maxDistance);
        f.Field("minDistance", &SeeTargetAbility::minDistance);
        f.Field("maxAngleToSee", &SeeTargetAbility::maxAngleToSee);
        f.Field("maskPlayerToLevel", &SeeTargetAbility::maskPlayerToLevel);
        f.Field("canSeePlayerWhileStuned", &SeeTargetAbility::canSeePlayerWhileStuned);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&SeeTargetAbility::gameRestarter);
        f.InjectOptional(&SeeTargetAbility::player);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool SeeTarget() const override { return seeTarget_; }
    ITarget* CurrentTarget() const override { return target_; }
    Engine::Transform* OriginPoint() const override;
    float MaxDistanceToSee() const override { return maxDistance; }
    void SetMaxDistanceToSee(float value) override { maxDistance = value; }
    float AngleToSee() const override { return maxAngleToSee; }
    void SetAngleToSee(float value) override { maxAngleToSee = value; }
    Engine::Event<>& OnTargetSeen() override { return onTargetSeen_; }
    Engine::Event<>& OnTargetLost() override { return onTargetLost_; }
    void BeginAbility() override { looking_ = true; }
    void StopAbility() override { looking_ = false; }
    // The cone grows by modifier percent of itself (-50 halves it), until the next level start.
    void ModifySeeAngle(float modifier) override;
    int MaskTargetToLevel() const override { return maskPlayerToLevel; }
    void SetMaskTargetToLevel(int value) override { maskPlayerToLevel = value; }

    bool Looking() const { return looking_; }
    // One check of the target; Update runs it each frame.
    virtual void CheckTarget();

protected:
    // Below the mask level and visible.
    virtual bool CheckTargetVisibility() const;

private:
    void OnStartLevel();

    ITarget* target_ = nullptr;
    bool looking_ = false;
    bool seeTarget_ = false;
    Engine::Event<> onTargetSeen_;
    Engine::Event<> onTargetLost_;
};

// A sight that tests nothing, and raises nothing, in the frames the player cannot move.
class SeeTargetCanMoveAbility : public SeeTargetAbility {
public:
    void CheckTarget() override;
};

// A sight that ignores the target's visibility flag: only the masking level hides it.
class NPCAlwaysSeeTargetAbility : public SeeTargetAbility {
protected:
    bool CheckTargetVisibility() const override;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
