#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/net/Material.h"
#include "engine/net/MeshFilter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interface/IOnInteract.h"
#include "ui/widgets/interface/PressButtons.h"

// Small behaviours that make the level's objects and screens feel alive.
namespace Zundrel::Game::Environment {

// While enabled, waits a random 15-20 s of game time, then cross-fades to a random idle state, again and
// again. The enabled test comes before each wait, so a disabled one plays one last state after its wait.
class PlayRandomAnimations final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    std::vector<std::string> animNames;
    float minAnimDuration = 15.0f;
    float maxAnimDuration = 20.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &PlayRandomAnimations::animator);
        f.Field("animNames", &PlayRandomAnimations::animNames);
        f.Field("minAnimDuration", &PlayRandomAnimations::minAnimDuration, Engine::kNotNegative);
        f.Field("maxAnimDuration", &PlayRandomAnimations::maxAnimDuration, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayRandomAnimations::timeAdapter);
    }

    void OnEnable() override { PlayLoop().Forget(); }

private:
    Engine::Task<> PlayLoop();
};

// Plays an animation when its interactable is interacted with, and returns at once.
class AnimateObjectOnInteract final : public Engine::Component, public Interaction::IOnInteract {
public:
    Engine::Ref<Engine::Animator> anim;
    Engine::AssetRef<Engine::AnimationClip> playClip;  // played by its name

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("anim", &AnimateObjectOnInteract::anim);
        f.Field("playClip", &AnimateObjectOnInteract::playClip);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Sets the animator's playback speed when it starts.
class SpeedAnimator final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    float speed = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &SpeedAnimator::animator);
        f.Field("speed", &SpeedAnimator::speed);
    }

    void Start() override;
};

// Sets a float parameter of the animator on its own object when it starts.
class SetAnimatorTimeOnStart final : public Engine::Component {
public:
    std::string parameterName;
    float parameterValue = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parameterName", &SetAnimatorTimeOnStart::parameterName);
        f.Field("parameterValue", &SetAnimatorTimeOnStart::parameterValue);
    }

    void Start() override;
};

// Plays a particle system each time it is enabled.
class ParticlesSystemOnEnable final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEffect> ps;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ps", &ParticlesSystemOnEnable::ps);
    }

    void OnEnable() override;
};

// Plays the particle system of its own object once, when it starts (despite its name).
class PlayParticlesOnEnableObject final : public Engine::Component {
public:
    void Start() override;
};

// Particles that touch a curable enemy cure it.
class ParticleCollisionReceiver final : public Engine::Component {
public:
    // A particle of the system on this object hit `other`.
    void OnParticleCollision(Engine::SceneObject& other);
};

// The listed objects trade positions, turns and sizes among themselves once, when it starts.
class ObjectsTransformsRandomizer final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objects;

    struct KeepTransform {
        Engine::Vector3 Pos{0.0f};
        Engine::Quaternion Quat{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 Scale{1.0f};
    };

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objects", &ObjectsTransformsRandomizer::objects);
    }

    void Start() override;
};

// Moves the main texture of a material along its second axis at y units per second of scaled time.
class AnimateUVs final : public Engine::Component {
public:
    Engine::AssetRef<Engine::Material> riversMat;
    float y = 0.0f;
    float x = 0.0f;            // no effect
    float scrollSpeed = 0.5f;  // no effect

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("riversMat", &AnimateUVs::riversMat);
        f.Field("y", &AnimateUVs::y);
        f.Field("x", &AnimateUVs::x);
        f.Field("scrollSpeed", &AnimateUVs::scrollSpeed);
    }

    void Update() override;
};

// A rotating light bar: while on, its lights are on and its rotors turn at speed × 45 degrees a second.
class LightbarDemo final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> rotor;
    std::vector<Engine::Ref<Engine::SceneObject>> lights;
    bool Lightbar = false;
    bool lightOn = false;
    int speed = 2;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rotor", &LightbarDemo::rotor);
        f.Field("lights", &LightbarDemo::lights);
        f.Field("Lightbar", &LightbarDemo::Lightbar);
        f.Field("lightOn", &LightbarDemo::lightOn);
        f.Field("speed", &LightbarDemo::speed);
    }

    void Start() override;
    void Update() override;

private:
    void SwitchLights(bool on);
};

// Leaves its parent, keeping its world pose, each time it is enabled.
class SetNullParentOnEnable final : public Engine::Component {
public:
    void OnEnable() override;
};

// Randomises, once at start, which of the meshes each container shows.
class ChangeRandomMeshOnStart final : public Engine::Component {
public:
    std::vector<Engine::AssetRef<Engine::Mesh>> meshes;
    std::vector<Engine::Ref<Engine::SceneObject>> meshContainers;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("meshes", &ChangeRandomMeshOnStart::meshes);
        f.Field("meshContainers", &ChangeRandomMeshOnStart::meshContainers);
    }

    void Start() override;
};

// Plays one state from its beginning each time it is enabled.
class PlayAnimationOnEnable final : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    std::string animationToRun;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &PlayAnimationOnEnable::animator);
        f.Field("animationToRun", &PlayAnimationOnEnable::animationToRun);
    }

    void OnEnable() override;

private:
    int32_t hash_ = -1;  // of animationToRun, computed at the first play
};

// Switches its objects on from an animation event.
class ActivateOnAnimationEvent final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objetsToEnable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objetsToEnable", &ActivateOnAnimationEvent::objetsToEnable);
    }

    void OnAnimationEvent();
};

// Turns its object while the mouse drags on it.
class RotateOnDrag final : public Engine::Component {
public:
    float rotSpeed = 20.0f;
    std::string mouseX;  // no effect
    std::string mouseY;  // no effect
    float XaxisRotation = 0.0f;
    float YaxisRotation = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rotSpeed", &RotateOnDrag::rotSpeed);
        f.Field("mouseX", &RotateOnDrag::mouseX);
        f.Field("mouseY", &RotateOnDrag::mouseY);
    }

    // Every frame of a drag on the object's collider.
    void OnMouseDrag();
};

}  // namespace Zundrel::Game::Environment

// Turns of UI elements started by buttons.
namespace Zundrel::Game::Environment {

// Something a button can set going.
class DoAnimation : public Engine::Component {
public:
    virtual void DoAnim() = 0;
};

// A local-rotation tween of a rect, the shortest way, on unscaled time.
struct RectRotation {
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector3 toLocalRotation{0.0f};
    float animDuration = 0.0f;

    void Run() const;
};

class DoRotate final : public DoAnimation {
public:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector3 toLocalRotation{0.0f};
    float animDuration = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rectTransform", &DoRotate::rectTransform);
        f.Field("toLocalRotation", &DoRotate::toLocalRotation);
        f.Field("animDuration", &DoRotate::animDuration, Engine::kNotNegative);
    }

    void DoAnim() override { RectRotation{rectTransform, toLocalRotation, animDuration}.Run(); }
};

class RotateToOnPressButton final : public UI::Widgets::OnPressButton {
public:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector3 toLocalRotation{0.0f};
    float animDuration = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rectTransform", &RotateToOnPressButton::rectTransform);
        f.Field("toLocalRotation", &RotateToOnPressButton::toLocalRotation);
        f.Field("animDuration", &RotateToOnPressButton::animDuration, Engine::kNotNegative);
    }

protected:
    void OnPressed() override { RectRotation{rectTransform, toLocalRotation, animDuration}.Run(); }
};

// Sets every listed animation going, in order, when pressed.
class DoOnPressButton final : public UI::Widgets::OnPressButton {
public:
    std::vector<Engine::Ref<DoAnimation>> buttonsToCall;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("buttonsToCall", &DoOnPressButton::buttonsToCall);
    }

protected:
    void OnPressed() override;
};

}  // namespace Zundrel::Game::Environment

// The older member of the same name, outside the namespace: plays its own particle system with its
// children each time it is enabled.
class PlayParticlesOnEnableObject final : public Zundrel::Engine::Component {
public:
    void OnEnable() override;
};
