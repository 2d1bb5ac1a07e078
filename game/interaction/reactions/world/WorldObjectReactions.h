#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/IRestorer.h"

// Interact reactions that change scene objects: switch them on and off, move, turn and shake them,
// re-parent them, push them, break them, swap their look and switch their colliders. A reaction whose
// required reference is unset fails, and the interaction's response fails with it.
namespace Zundrel::Game::Interaction {

// Moves and turns an object to its final pose over animDuration and waits for it. A second
// interaction tweens to the same pose, so the object stays.
class MoveObjectOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> objectToMoveTransform;  // required
    Engine::Vector3 initialPosition{0.0f};
    Engine::Vector3 initialRotation{0.0f};
    Engine::Vector3 finalPosition{0.0f};
    Engine::Vector3 finalRotation{0.0f};  // Euler degrees
    // Unset: the body of the own object, looked up at the first interaction. Made non-kinematic.
    Engine::Ref<Engine::Rigidbody> rb;
    float animDuration = 2.0f;
    bool localMovement = true;
    Engine::Ease rotateCurve = Engine::Ease::InOutSine;
    Engine::Ease movementCurve = Engine::Ease::InOutSine;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToMoveTransform", &MoveObjectOnInteract::objectToMoveTransform);
        f.Field("initialPosition", &MoveObjectOnInteract::initialPosition);
        f.Field("initialRotation", &MoveObjectOnInteract::initialRotation);
        f.Field("finalPosition", &MoveObjectOnInteract::finalPosition);
        f.Field("finalRotation", &MoveObjectOnInteract::finalRotation);
        f.Field("rb", &MoveObjectOnInteract::rb);
        f.Field("animDuration", &MoveObjectOnInteract::animDuration);
        f.Field("localMovement", &MoveObjectOnInteract::localMovement);
        f.Field("rotateCurve", &MoveObjectOnInteract::rotateCurve);
        f.Field("movementCurve", &MoveObjectOnInteract::movementCurve);
    }

    bool LocalMovement() const { return localMovement; }
    Engine::SceneObject* ObjectToMoveTransform() const { return objectToMoveTransform.Get(); }
    void SetInitialPosition(Engine::Vector3 value) { initialPosition = value; }
    void SetInitialRotation(Engine::Vector3 value) { initialRotation = value; }
    void SetFinalPosition(Engine::Vector3 value) { finalPosition = value; }
    void SetFinalRotation(Engine::Vector3 value) { finalRotation = value; }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Switches an object on when it is off in the hierarchy, else off when disactiveIfActived.
class ActiveObjectOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool disactiveIfActived = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnInteract::objectToActive);
        f.Field("disactiveIfActived", &ActiveObjectOnInteract::disactiveIfActived);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// The same toggle for each object, judged by the object's own active flag.
class ActiveObjectsOnInteract : public OnInteract {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;
    bool disactiveIfActived = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsToActive", &ActiveObjectsOnInteract::objectsToActive);
        f.Field("disactiveIfActived", &ActiveObjectsOnInteract::disactiveIfActived);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// The toggle of ActiveObjectOnInteract after delay seconds of game time.
class ActiveObjectWithDelayOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool disactiveIfActived = true;
    float delay = 0.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectWithDelayOnInteract::objectToActive);
        f.Field("disactiveIfActived", &ActiveObjectWithDelayOnInteract::disactiveIfActived);
        f.Field("delay", &ActiveObjectWithDelayOnInteract::delay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActiveObjectWithDelayOnInteract::timeAdapter);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Switches an object off.
class UnactiveObjectOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> objectToUnactive;  // required

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToUnactive", &UnactiveObjectOnInteract::objectToUnactive);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Swaps the first object for the second once (while the first shows and the second does not), with a
// sound; Restore puts them back.
class SwitchBetweenObjectsOnInteract : public OnInteract, public Puzles::IRestorer {
public:
    Engine::Ref<Engine::SceneObject> objectActiveOnBegin;
    Engine::Ref<Engine::SceneObject> objectUnactiveOnBegin;
    std::string soundOnInteract;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectActiveOnBegin", &SwitchBetweenObjectsOnInteract::objectActiveOnBegin);
        f.Field("objectUnactiveOnBegin", &SwitchBetweenObjectsOnInteract::objectUnactiveOnBegin);
        f.Field("soundOnInteract", &SwitchBetweenObjectsOnInteract::soundOnInteract);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SwitchBetweenObjectsOnInteract::audioProvider);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    void Restore() override;
};

// Starts, without waiting, the interaction of each listed interactable active in the hierarchy.
class InteractActiveFromListOnInteract : public Engine::Component, public IOnInteract {
public:
    std::vector<Engine::Ref<Interactable>> interactables;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactables", &InteractActiveFromListOnInteract::interactables);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Turns a transform's local rotation to finalRotation, the shortest way, and waits for it.
class RotateOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> transformToRotate;  // required
    Engine::Vector3 finalRotation{0.0f};
    Engine::Ease rotateCurve = Engine::Ease::InOutSine;
    float animDuration = 1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToRotate", &RotateOnInteract::transformToRotate);
        f.Field("finalRotation", &RotateOnInteract::finalRotation);
        f.Field("rotateCurve", &RotateOnInteract::rotateCurve);
        f.Field("animDuration", &RotateOnInteract::animDuration);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Adds a turn about the local axes on each interaction, without waiting; a turn still running is
// completed first, so presses always add up to whole steps.
class AddRotationToObjectOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> objectToMoveTransform;  // required
    Engine::Vector3 addRotation{0.0f};
    float animDuration = 2.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToMoveTransform", &AddRotationToObjectOnInteract::objectToMoveTransform);
        f.Field("addRotation", &AddRotationToObjectOnInteract::addRotation);
        f.Field("animDuration", &AddRotationToObjectOnInteract::animDuration);
    }
    Engine::SceneObject* ObjectToMoveTransform() const { return objectToMoveTransform.Get(); }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Shakes a transform's rotation and waits for the shake. The engine's rotation shake draws a fresh
// random turn per axis at each change, so randomness is kept as data only.
class DoShakeRotationOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> transformToShake;  // required
    float duration = 1.0f;
    Engine::Vector3 strength{0.1f, 0.0f, 0.1f};
    int vibrato = 3;
    float randomness = 10.0f;
    bool fadeOut = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformToShake", &DoShakeRotationOnInteract::transformToShake);
        f.Field("duration", &DoShakeRotationOnInteract::duration);
        f.Field("strength", &DoShakeRotationOnInteract::strength);
        f.Field("vibrato", &DoShakeRotationOnInteract::vibrato);
        f.Field("randomness", &DoShakeRotationOnInteract::randomness);
        f.Field("fadeOut", &DoShakeRotationOnInteract::fadeOut);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Puts an object under a parent, at the parent's origin and orientation.
class SetParentOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> objectToSetParent;  // required
    Engine::Ref<Engine::SceneObject> parent;             // required

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToSetParent", &SetParentOnInteract::objectToSetParent);
        f.Field("parent", &SetParentOnInteract::parent);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Moves a child (unset: the own object's first child, taken at the first interaction) to the scene root.
class DetachChildOnInteract : public Engine::Component, public IOnInteract {
public:
    Engine::Ref<Engine::SceneObject> child;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("child", &DetachChildOnInteract::child);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Pushes a body along a custom direction or where the player looks, with an optional torque.
class AddForceOnInteract : public OnInteract {
public:
    static constexpr const char* kIgnoreCharactersLayer = "IgnoreCharacters";

    Engine::Ref<Engine::Rigidbody> rb;  // unset: the own object's
    float forceMultiplier = 1.0f;
    Engine::Vector3 customForce{0.0f};
    Engine::Vector3 customTorqueForce{0.0f};
    bool useCustomForce = false;
    bool ignoreCollisionOfCharacters = false;
    Engine::ForceMode forceMode = Engine::ForceMode::Impulse;
    bool relativeForce = false;
    bool relativeTorque = false;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rb", &AddForceOnInteract::rb);
        f.Field("forceMultiplier", &AddForceOnInteract::forceMultiplier);
        f.Field("customForce", &AddForceOnInteract::customForce);
        f.Field("customTorqueForce", &AddForceOnInteract::customTorqueForce);
        f.Field("useCustomForce", &AddForceOnInteract::useCustomForce);
        f.Field("ignoreCollisionOfCharacters", &AddForceOnInteract::ignoreCollisionOfCharacters);
        f.Field("forceMode", &AddForceOnInteract::forceMode);
        f.Field("relativeForce", &AddForceOnInteract::relativeForce);
        f.Field("relativeTorque", &AddForceOnInteract::relativeTorque);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AddForceOnInteract::player);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Lets physics move a body (unset: the own object's).
class EnablePhysicsOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::Rigidbody> rb;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rb", &EnablePhysicsOnInteract::rb);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Clears the own object's static flag.
class SetNotStaticOnInteract : public OnInteract {
public:
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Breaks an object once: shows the pieces and pushes each with an impulse.
class BreakObjectOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> piecesParent;
    std::vector<Engine::Ref<Engine::SceneObject>> pieces;
    Engine::Vector3 forceToApply{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("piecesParent", &BreakObjectOnInteract::piecesParent);
        f.Field("pieces", &BreakObjectOnInteract::pieces);
        f.Field("forceToApply", &BreakObjectOnInteract::forceToApply);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    bool done_ = false;
};

// Switches a collider on.
class EnableColliderOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::Collider> collider;  // required

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("collider", &EnableColliderOnInteract::collider);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Switches a collider off.
class DisableColliderOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::Collider> collider;  // required

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("collider", &DisableColliderOnInteract::collider);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// After a delay (not cut short by the interaction) switches on the collision events of the
// Collisionable on its own object.
class EnableCollisionDetectionOnInteract : public Engine::Component, public IOnInteract {
public:
    float detectCollisionsDelay = 0.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("detectCollisionsDelay", &EnableCollisionDetectionOnInteract::detectCollisionsDelay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnableCollisionDetectionOnInteract::timeAdapter);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Swaps the look of the item in the player's hand, when it can be swapped.
class ReplaceMeshOnInteract : public OnInteract {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ReplaceMeshOnInteract::player);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Swaps the look of a given object, when it can be swapped.
class ReplaceMeshOnObjectOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> target;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("target", &ReplaceMeshOnObjectOnInteract::target);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Gives a renderer its own material and adds a colour to it (component-wise, each channel kept in 0..1).
class AddColorToMaterialOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::MeshRenderer> addColorRenderer;
    Engine::Color addColor{0.0f, 0.0f, 0.0f, 0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("addColorRenderer", &AddColorToMaterialOnInteract::addColorRenderer);
        f.Field("addColor", &AddColorToMaterialOnInteract::addColor);
    }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Registers the world-object reactions for scene files.
void RegisterWorldReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Interaction
