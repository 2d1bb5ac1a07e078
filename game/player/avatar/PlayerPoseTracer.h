#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Player {

// Writes where the player stands and faces to the run's trace (kind "player", name "pose") every
// everySeconds while the player is in play and has moved or turned since the last line, so a headless
// run shows the walk.
class PlayerPoseTracer final : public Engine::Component {
public:
    float everySeconds = 0.25f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("everySeconds", &PlayerPoseTracer::everySeconds, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlayerPoseTracer::player);
    }

    void Update() override;

    IPlayer* player = nullptr;  // injected when bound

private:
    double lastAt_ = -1.0;
    bool recorded_ = false;
    Engine::Vector3 lastPosition_{0.0f};
    float lastYaw_ = 0.0f;
};

}  // namespace Zundrel::Game::Player
