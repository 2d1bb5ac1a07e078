#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// An enemy's sight of several targets (the listed ones, then the player), tested every 200 ms of game time
// while it looks: it keeps the closest target that every auxiliary eye sees (within the near distance no
// eye needs to), raises OnTargetSeen when a new target becomes the one it looks at and OnTargetLost when
// the one it looked at is lost from an eye or stunned.
class SeeMultiTargetAbility : public Engine::Component, public virtual IEnemySeeTarget {
public:
    Engine::Ref<Engine::SceneObject> originTransform;
    std::vector<Engine::Ref<Engine::SceneObject>> auxOriginTransforms;
    uint32_t layersToCheck = 0xFFFFFFFFu;
    float maxDistance = 15.0f;
    float minDistance = 1.5f;
    float maxAngleToSee = 90.0f;
    int maskPlayerToLevel = 1;
    bool canSeePlayerWhileStuned = true;
    std::vector<Engine::Ref<Engine::SceneObject>> targetsToSee;
    Player::IPlayer* player = nullptr;                                       // injected when bound
    Game::IGameRestarter* gameRestarter = nullptr;                           // injected when bound
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected when bound
    Utils::ITimeAdapter* timeAdapter = nullptr;                              // injected when bound

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("originTransform", &SeeMultiTargetAbility::originTransform);
        f.Field("auxOriginTransforms", &SeeMultiTargetAbility::auxOriginTransforms);
        f.Field("layersToCheck", &SeeMultiTargetAbility::layersToCheck);
        f.Field("maxDistance", &SeeMultiTargetAbility::maxDistance);
        f.Field("minDistance", &SeeMultiTargetAbility::minDistance);
        f.Field("maxAngleToSee", &SeeMultiTargetAbility::maxAngleToSee);
        f.Field("maskPlayerToLevel", &SeeMultiTargetAbility::maskPlayerToLevel);
        f.Field("canSeePlayerWhileStuned", &SeeMultiTargetAbility::canSeePlayerWhileStuned);
        f.Field("targetsToSee", &SeeMultiTargetAbility::targetsToSee);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&SeeMultiTargetAbility::player);
        f.InjectOptional(&SeeMultiTargetAbility::gameRestarter);
        f.InjectOptional(&SeeMultiTargetAbility::cancellationTokenProvider);
        f.InjectOptional(&SeeMultiTargetAbility::timeAdapter);
    }

    // Takes the listed targets, then the player's.
    void Awake() override;
    // Binds the level start and starts the check loop on the app-wide token.
    void Start() override;
    void OnDestroy() override;

    bool SeeTarget() const override { return currentTarget_ != nullptr; }
    ITarget* CurrentTarget() const override { return currentTarget_; }
    Engine::Transform* OriginPoint() const override;
    float MaxDistanceToSee() const override { return maxDistance; }
    void SetMaxDistanceToSee(float value) override { maxDistance = value; }
    float AngleToSee() const override { return maxAngleToSee; }
    void SetAngleToSee(float value) override { maxAngleToSee = value; }
    Engine::Event<>& OnTargetSeen() override { return onTargetSeen_; }
    Engine::Event<>& OnTargetLost() override { return onTargetLost_; }
    void BeginAbility() override { looking_ = true; }
    void StopAbility() override { looking_ = false; }
    void ModifySeeAngle(float modifier) override;

    // One cycle of the check; the loop runs it every 200 ms.
    void CheckTargets();
    const std::vector<ITarget*>& Targets() const { return targets_; }

private:
    Engine::Task<> CheckLoop(Engine::CancellationToken token);
    void OnStartLevel();
    bool Stunned(const ITarget& target) const;
    bool SeenByEveryAuxEye(const ITarget& target) const;

    std::vector<ITarget*> targets_;
    ITarget* currentTarget_ = nullptr;
    bool looking_ = false;
    Engine::Event<> onTargetSeen_;
    Engine::Event<> onTargetLost_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
