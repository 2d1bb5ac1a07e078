#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/net/Material.h"
#include "engine/net/MeshRenderer.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"
#include "game/interaction/resetables/Resetable.h"

// The members of a resetable, each restoring one aspect of one object.
namespace Zundrel::Game::Interaction::Resetables {

// Puts an object back at the place and turn it had when the member was created, ending any tween
// that moves it first. A member that was never created (its object never active) has no place to go
// back to and leaves the object where it is.
class SetPositionAndRotationOnReset : public OnReset {
public:
    // Unset: its own object.
    Engine::Ref<Engine::SceneObject> objectToResetTransform;
    bool localTransform = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToResetTransform", &SetPositionAndRotationOnReset::objectToResetTransform);
        f.Field("localTransform", &SetPositionAndRotationOnReset::localTransform);
    }

    void Awake() override;
    void DOReset() override;

    Engine::Vector3 InitialPosition() const { return initialPosition_; }
    Engine::Vector3 InitialRotation() const { return initialRotation_; }

private:
    Engine::Vector3 initialPosition_{0.0f};
    Engine::Vector3 initialRotation_{0.0f};  // Euler degrees, in the space localTransform names
    bool recorded_ = false;                  // the pose above was taken
};

// Parents an object back under its parent, at the parent's origin.
class SetParentOnReset : public OnReset {
public:
    Engine::Ref<Engine::SceneObject> objToSetParent;
    Engine::Ref<Engine::SceneObject> parent;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objToSetParent", &SetParentOnReset::objToSetParent);
        f.Field("parent", &SetParentOnReset::parent);
    }

    void DOReset() override;
};

// Gives a renderer back the material it had when the member was created.
class SetDefaultMaterialOnReset : public OnReset {
public:
    // Unset: the renderer of its own object.
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("meshRenderer", &SetDefaultMaterialOnReset::meshRenderer);
    }

    void Awake() override;
    void DOReset() override;

private:
    Engine::AssetRef<Engine::Material> defaultMaterial_;
};

// Switches the collider of its own object back on.
class EnableColliderOnReset : public OnReset {
public:
    void DOReset() override;
};

// Sets the interactable of its own object enabled or not.
class EnableInteractableOnReset : public OnReset {
public:
    bool enabledInteractableOnReset = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enabledInteractableOnReset", &EnableInteractableOnReset::enabledInteractableOnReset);
    }

    void DOReset() override;
};

// Sets the interactable of another object enabled or not.
class EnableOtherInteractableOnReset : public OnReset {
public:
    Engine::Ref<Engine::SceneObject> interactableToEnable;
    bool enabledInteractableOnReset = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableToEnable", &EnableOtherInteractableOnReset::interactableToEnable);
        f.Field("enabledInteractableOnReset", &EnableOtherInteractableOnReset::enabledInteractableOnReset);
    }

    void DOReset() override;
};

// Sets an object active or not.
class EnableOrDisableObjectOnReset : public OnReset {
public:
    bool enableObject = false;
    Engine::Ref<Engine::SceneObject> objectToEnableOrDisable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enableObject", &EnableOrDisableObjectOnReset::enableObject);
        f.Field("objectToEnableOrDisable", &EnableOrDisableObjectOnReset::objectToEnableOrDisable);
    }

    void DOReset() override;
};

// Switches a navigation obstacle back on.
class EnableNavMeshObstacleOnReset : public OnReset {
public:
    Engine::Ref<Engine::NavMeshObstacle> navMeshObstacle;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("navMeshObstacle", &EnableNavMeshObstacleOnReset::navMeshObstacle);
    }

    void DOReset() override;
};

// Opens a door back up.
class OpenDoorOnReset : public OnReset {
public:
    Engine::Ref<InteractableOpenClose> door;
    bool updateMotion = true;
    bool doAnimation = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("door", &OpenDoorOnReset::door);
        f.Field("updateMotion", &OpenDoorOnReset::updateMotion);
        f.Field("doAnimation", &OpenDoorOnReset::doAnimation);
    }

    void DOReset() override;
};

// Lets the one-shot triggers of its own object fire again.
class DoneSettableOnReset : public OnReset {
public:
    void DOReset() override;
};

// Resets the hold-progress display of its own object.
class ProgressOnHoldTimeInteractionOnReset : public OnReset {
public:
    void DOReset() override;
};

// Resets the timed interaction of its own object, when it has one.
class InteractWithTimeOnReset : public OnReset {
public:
    void DOReset() override;
};

}  // namespace Zundrel::Game::Interaction::Resetables
