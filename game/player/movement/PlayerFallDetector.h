#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"
#include "game/player/interface/IPlayerFallDetector.h"

namespace Zundrel::Game::Player {

// Counts the time the body spends in the air and reports a landing after MaxFallTime or more as a
// deadly fall; it then stays disarmed until the next Initialize.
class PlayerFallDetector final : public Engine::Component, public IPlayerFallDetector {
public:
    Engine::Ref<Engine::CharacterController> characterController;
    float CurrentFallTime = 0.0f;
    float MaxFallTime = 1.0f;
    bool PlayerIsFalling = false;
    bool debugFallTimer = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterController", &PlayerFallDetector::characterController);
        f.Field("MaxFallTime", &PlayerFallDetector::MaxFallTime);
        f.Field("debugFallTimer", &PlayerFallDetector::debugFallTimer);
    }

    void Update() override;

    Engine::Event<>& OnFall() override { return onFall_; }
    void Initialize() override;
    bool CanFall() const { return canFall_; }
    void SetCanFall(bool value) { canFall_ = value; }
    Engine::CharacterController* CharacterController() const { return characterController.Get(); }

private:
    Engine::Event<> onFall_;
    bool canFall_ = false;
};

}  // namespace Zundrel::Game::Player
