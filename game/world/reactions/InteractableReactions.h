#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/net/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/world/reactions/CheckableEventListener.h"

// Reactions to a checkable event that switch interactables, colliders, renderers and carving.
namespace Zundrel::Game::Environment {

// Makes an interactable usable or not: its collider, its interaction marker's collider and its own switch.
// Each handler can be left off.
class ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent final : public CheckableEventReactionBase {
public:
    Engine::Ref<Engine::SceneObject> interactable;  // carries the interactable
    bool activeOnAchieve = true;
    bool achieveEnabled = true;
    bool failEnabled = true;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("interactable", &ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent::interactable);
        f.Field("activeOnAchieve",
                &ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent::activeOnAchieve);
        f.Field("achieveEnabled", &ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent::achieveEnabled);
        f.Field("failEnabled", &ActiveOrUnactiveInteractableOnAchieveOrFailCheckableEvent::failEnabled);
    }

    void Start() override;
    void EventCheckableOnAchieve() { Apply(activeOnAchieve); }
    void EventCheckableOnFail() { Apply(!activeOnAchieve); }

protected:
    void OnAchieved() override { EventCheckableOnAchieve(); }

private:
    void Apply(bool state);
};

// Enables an interactable at every achievement.
class EnableInteractableOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> interactable;  // carries the interactable

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("interactable", &EnableInteractableOnAchieveCheckableEvent::interactable);
    }

    void EventCheckableOnAchieve() override;
};

// Disables the interactable on its own object at every achievement.
class DisableInteractableOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    void EventCheckableOnAchieve() override;
};

// Enables an interactable at achievements and disables it at failures.
class EnableOrDisableInteractableOnAchieveOrFailCheckableEvent final
    : public OnAchieveOrFailCheckableEventReaction {
public:
    Engine::Ref<Engine::SceneObject> interactable;  // carries the interactable

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("interactable", &EnableOrDisableInteractableOnAchieveOrFailCheckableEvent::interactable);
    }

    void EventCheckableOnAchieve() override { Apply(true); }
    void EventCheckableOnFail() override { Apply(false); }

private:
    void Apply(bool state);
};

// Switches a collider off, and makes its object's body kinematic so it does not fall through the floor.
class DisableColliderOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Engine::Ref<Engine::Collider> colliderToDisable;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("colliderToDisable", &DisableColliderOnAchieveCheckableEvent::colliderToDisable);
    }

    void EventCheckableOnAchieve() override;
};

// Shows a mesh at achievements and hides it at failures.
class EnableRendererOnAchieveCheckableEvent final : public OnAchieveOrFailCheckableEventReaction {
public:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("meshRenderer", &EnableRendererOnAchieveCheckableEvent::meshRenderer);
    }

    void EventCheckableOnAchieve() override { Apply(true); }
    void EventCheckableOnFail() override { Apply(false); }

private:
    void Apply(bool state);
};

// Sets whether a navigation obstacle carves the mesh: setCarveOnAchieve at achievements, the opposite at
// failures.
class EnableOrDisableCarveOnAchieveOrFailCheckableEvent final : public OnAchieveOrFailCheckableEventReaction {
public:
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    bool setCarveOnAchieve = true;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("obstacle", &EnableOrDisableCarveOnAchieveOrFailCheckableEvent::obstacle);
        f.Field("setCarveOnAchieve", &EnableOrDisableCarveOnAchieveOrFailCheckableEvent::setCarveOnAchieve);
    }

    void EventCheckableOnAchieve() override { Apply(setCarveOnAchieve); }
    void EventCheckableOnFail() override { Apply(!setCarveOnAchieve); }

private:
    void Apply(bool carve);
};

}  // namespace Zundrel::Game::Environment
