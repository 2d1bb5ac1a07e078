#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "game/enemy/ai/interface/IStatsUpdatable.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// An enemy's hearing. Each noise of the level is weighed by its distance from the ears: in the near third
// of the reach any noise from Weak up is heard, in the middle third from Medium up, in the far third from
// Strong up; every band limit is excluded. Alarms are heard at any distance while canListenAlarm is set.
class EnemyListenNoiseAbility : public Engine::Component,
                                public virtual IEnemyListenNoiseAbility,
                                public IStatsUpdatable {
public:
    Engine::Ref<Engine::SceneObject> earsTransform;
    float minDistanceToHear = 0.2f;
    float maxDistanceToHear = 15.0f;
    bool canListenAlarm = true;
    bool setOnStartLevel = true;
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected when bound
    Game::IGameRestarter* gameRestarter = nullptr;              // injected when bound

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("earsTransform", &EnemyListenNoiseAbility::earsTransform);
        f.Field("minDistanceToHear", &EnemyListenNoiseAbility::minDistanceToHear);
        f.Field("maxDistanceToHear", &EnemyListenNoiseAbility::maxDistanceToHear);
        f.Field("canListenAlarm", &EnemyListenNoiseAbility::canListenAlarm);
        f.Field("setOnStartLevel", &EnemyListenNoiseAbility::setOnStartLevel);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&EnemyListenNoiseAbility::noiseManager);
        f.InjectOptional(&EnemyListenNoiseAbility::gameRestarter);
    }

    void Awake() override { distanceToHearModifier_ = 0.0f; }
    void Start() override;
    void OnDestroy() override;

    float MinDistanceToHear() const override { return minDistanceToHear; }
    void SetMinDistanceToHear(float value) override { minDistanceToHear = value; }
    float MaxDistanceToHear() const override { return maxDistanceToHear; }
    void SetMaxDistanceToHear(float value) override { maxDistanceToHear = value; }
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearNoise() override { return onHearNoise_; }
    Engine::Event<Engine::Vector3, Scene::Location>& OnHearAlarm() override { return onHearAlarm_; }
    // Listens to the noise service; StopAbility stops listening.
    void BeginAbility() override;
    void StopAbility() override;
    // 0: the full reach; m: m percent of the reach at the time of the call.
    void ModifyNoiseDistance(float modifier) override;
    void UpdateStats(IEnemyStats& stats) override;

    float DistanceToHearModifier() const { return distanceToHearModifier_; }
    void SetDistanceToHearModifier(float value) { distanceToHearModifier_ = value; }
    float CurrentMaxDistanceToHear() const { return maxDistanceToHear - distanceToHearModifier_; }
    // Hears the point at once, however far and however loud.
    void ForceListenNoise(Engine::Vector3 position, Scene::Location location) override;
    // Weighs one noise of the level.
    void OnNoise(Engine::Vector3 position, Scene::Location location,
                 Environment::Noise::NoiseIntensity intensity);

private:
    void OnStartLevel();

    float distanceToHearModifier_ = 1.0f;
    bool listening_ = false;
    Engine::Event<Engine::Vector3, Scene::Location> onHearNoise_;
    Engine::Event<Engine::Vector3, Scene::Location> onHearAlarm_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
