#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "game/player/animation/PlayAnimation.h"
#include "game/player/interface/IDummyAnimationAction.h"

namespace Zundrel::Game::Player {

// A scripted animation whose camera rides an animated double of the player's view (the dummy) through
// one authored clip; the player ends where the clip left the camera.
class DummyAnimation final : public PlayAnimation, public IDummyAnimation {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::AssetRef<Engine::AnimationClip> customAnimation;  // the animator has a state of its name

    template <class F>
    static void DeclareFields(F& f) {
        PlayAnimation::DeclareFields(f);
        f.Field("animator", &DummyAnimation::animator);
        f.Field("customAnimation", &DummyAnimation::customAnimation);
    }

    Engine::Task<> Play(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> EndAnimation(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> PlayDummy(Engine::CancellationToken cancellationToken);
};

}  // namespace Zundrel::Game::Player
