#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayAnimation.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Player {

// The common frame of a scripted first-person animation: the preparation that freezes the player and
// hides the controls, and the ending that puts body and camera at the end pose and gives back what the
// flags ask for. Subclasses decide what plays in between.
class PlayAnimation : public Engine::Component, public IPlayAnimation {
public:
    static constexpr int kEndSettleMilliseconds = 100;

    Engine::Vector3 animationEndPosition{0.0f};
    Engine::Vector3 animationEndRotation{0.0f};
    bool startStandup = false;
    bool endStandup = false;
    float preparePlayerForAnimationTime = 0.5f;
    bool blockPlayerMoveOnStart = false;
    bool blockPlayerLookOnStart = false;
    bool unblockPlayerMoveOnEnd = false;
    bool unblockPlayerLookOnEnd = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animationEndPosition", &PlayAnimation::animationEndPosition);
        f.Field("animationEndRotation", &PlayAnimation::animationEndRotation);
        f.Field("startStandup", &PlayAnimation::startStandup);
        f.Field("endStandup", &PlayAnimation::endStandup);
        f.Field("preparePlayerForAnimationTime", &PlayAnimation::preparePlayerForAnimationTime);
        f.Field("blockPlayerMoveOnStart", &PlayAnimation::blockPlayerMoveOnStart);
        f.Field("blockPlayerLookOnStart", &PlayAnimation::blockPlayerLookOnStart);
        f.Field("unblockPlayerMoveOnEnd", &PlayAnimation::unblockPlayerMoveOnEnd);
        f.Field("unblockPlayerLookOnEnd", &PlayAnimation::unblockPlayerLookOnEnd);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayAnimation::player);
        f.Inject(&PlayAnimation::gameInputControllerManager);
        f.Inject(&PlayAnimation::timeAdapter);
    }

    Engine::Task<> EndAnimation(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> PreparePlayerForAnimation(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> Play(Engine::CancellationToken cancellationToken) override = 0;
    Engine::Transform& Transform() override { return transform(); }
    Engine::Vector3 AnimationEndPosition() const override { return animationEndPosition; }
    Engine::Vector3 AnimationEndRotation() const override { return animationEndRotation; }
    void SetAnimationEndPosition(Engine::Vector3 value) { animationEndPosition = value; }
    void SetAnimationEndRotation(Engine::Vector3 value) { animationEndRotation = value; }

    IPlayer* player = nullptr;                                                 // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                // injected

protected:
    // False after logging when a service the animation needs was not injected.
    bool HasServices() const;

private:
    // Presses the stance button that brings the player to the wanted stance, if any.
    void PressStance(bool standing);
    Views::Input::IGameInputView* PauseButton() const;
};

}  // namespace Zundrel::Game::Player
