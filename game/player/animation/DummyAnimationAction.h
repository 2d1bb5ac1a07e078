#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/player/interface/IDummyAnimationAction.h"

namespace Zundrel::Game::Player {

// A side effect during a dummy's clip: waits its delay in game time (no token: it stops during a pause)
// and plays its sounds; the kinds below add what happens.
class DummyAnimationAction : public Engine::Component, public IDummyAnimationAction {
public:
    float startActionDelay = 0.0f;
    float endActionDelay = 0.0f;
    bool endAction = false;
    bool startAction = false;
    std::string startActionSoundName;
    std::string endActionSoundName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("startActionDelay", &DummyAnimationAction::startActionDelay);
        f.Field("endActionDelay", &DummyAnimationAction::endActionDelay);
        f.Field("endAction", &DummyAnimationAction::endAction);
        f.Field("startAction", &DummyAnimationAction::startAction);
        f.Field("startActionSoundName", &DummyAnimationAction::startActionSoundName);
        f.Field("endActionSoundName", &DummyAnimationAction::endActionSoundName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&DummyAnimationAction::audioProvider);
        f.Inject(&DummyAnimationAction::timeAdapter);
    }

    Engine::Task<> DOStartAction() override;
    Engine::Task<> DOEndAction() override;
    void PlayStartSound(Engine::Transform& t) override;
    void PlayEndSound(Engine::Transform& t) override;

    Audio::IAudioProvider* audioProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;      // injected

protected:
    Engine::Task<> Wait(float seconds);
};

// Pushes a rigid body at the start event; the end event puts it back where it stood when created.
class DummyAnimationApplyForceAction final : public DummyAnimationAction {
public:
    Engine::Ref<Engine::Rigidbody> bodyToApplyForce;
    Engine::Vector3 applyForce{0.0f};
    Engine::Vector3 startPos{0.0f};
    Engine::Vector3 startEuler{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        DummyAnimationAction::DeclareFields(f);
        f.Field("bodyToApplyForce", &DummyAnimationApplyForceAction::bodyToApplyForce);
        f.Field("applyForce", &DummyAnimationApplyForceAction::applyForce);
    }

    void Awake() override;
    Engine::Task<> DOStartAction() override;
    Engine::Task<> DOEndAction() override;
};

// Slides an object by a world offset at the start event; the end event stops the slide and, when asked,
// puts it back where it stood when created.
class DummyAnimationMoveAction final : public DummyAnimationAction {
public:
    Engine::Ref<Engine::SceneObject> bodyToApplyMovement;
    Engine::Vector3 applyMovement{0.0f};
    float movementDuration = 0.0f;
    Engine::Vector3 startPos{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        DummyAnimationAction::DeclareFields(f);
        f.Field("bodyToApplyMovement", &DummyAnimationMoveAction::bodyToApplyMovement);
        f.Field("applyMovement", &DummyAnimationMoveAction::applyMovement);
        f.Field("movementDuration", &DummyAnimationMoveAction::movementDuration);
    }

    void Awake() override;
    Engine::Task<> DOStartAction() override;
    Engine::Task<> DOEndAction() override;
};

}  // namespace Zundrel::Game::Player
