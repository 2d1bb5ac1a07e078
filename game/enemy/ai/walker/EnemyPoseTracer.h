#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/body/interface/EnemyDisabler.h"

namespace Zundrel::Game::IA::Enemy {

// Writes an enemy's walk into the trace: its position every everySeconds while it moves, each zone its
// detector reports entered, and its AI going off and on. Does nothing while tracing is off.
class EnemyPoseTracer final : public Engine::Component {
public:
    float everySeconds = 0.5f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("everySeconds", &EnemyPoseTracer::everySeconds, Engine::kNotNegative);
    }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnEnterZone(Scene::ILocationTrigger* zone, Engine::CancellationToken ct);
    void OnDisableAI();
    void OnEnableAI();

    IZoneDetector* detector_ = nullptr;               // on the same object
    Engine::Ref<Abilities::EnemyDisabler> disabler_;  // on the same object
    double lastAt_ = -1.0e9;
    Engine::Vector3 lastPosition_{0.0f};
    bool recorded_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy
