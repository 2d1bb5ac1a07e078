#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/world/interface/IEnvironmentBehaviour.h"
#include "game/world/interface/IFloatSetter.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::Environment::Noise {

// Makes one enemy hear a noise at the closest of its transforms every timeBetweenNoises seconds of game
// time while it runs, past the noise level; with reduceTimeEachNoise each interval halves down to 1 s.
class ForceEnemyListenNoiseEverySecondsInClosestTransform final : public Engine::Component,
                                                                  public IEnvironmentBehaviour,
                                                                  public IFloatSetter {
public:
    float timeBetweenNoises = 20.0f;
    // The enemy whose hearing is made to listen.
    Engine::Ref<Engine::SceneObject> enemyListenNoiseAbility;
    std::vector<Engine::Ref<Engine::SceneObject>> transformsToNoise;
    bool reduceTimeEachNoise = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("timeBetweenNoises", &ForceEnemyListenNoiseEverySecondsInClosestTransform::timeBetweenNoises);
        f.Field("enemyListenNoiseAbility",
                &ForceEnemyListenNoiseEverySecondsInClosestTransform::enemyListenNoiseAbility);
        f.Field("transformsToNoise", &ForceEnemyListenNoiseEverySecondsInClosestTransform::transformsToNoise);
        f.Field("reduceTimeEachNoise",
                &ForceEnemyListenNoiseEverySecondsInClosestTransform::reduceTimeEachNoise);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&ForceEnemyListenNoiseEverySecondsInClosestTransform::timeAdapter);
        f.InjectOptional(&ForceEnemyListenNoiseEverySecondsInClosestTransform::ctProvider);
    }

    Utils::ITimeAdapter* timeAdapter = nullptr;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;

    void BeginEnvironmentBehaviour() override;
    void StopEnvironmentBehaviour() override { doingNoise_ = false; }
    void SetFloatValue(float value) override { timeBetweenNoises = value; }
    bool DoingNoise() const { return doingNoise_; }

private:
    Engine::Task<> NoiseLoop(Engine::CancellationToken token);
    void ForceNoise();

    bool doingNoise_ = false;
    bool reportedEmpty_ = false;  // the empty list was logged
};

}  // namespace Zundrel::Game::Environment::Noise
