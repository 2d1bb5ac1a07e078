/*
 * Declares reactions whose targets are references set in scene files and resolved only when
 * needed, so a target may vanish without leaving a dangling pointer here. The plain ones act on a
 * fixed target. The two password ones keep a list and a passwordID, ask the passwords provider for
 * the code under that ID at each interaction, and use the code as an index into the list. The
 * order of the list is therefore part of the level's data.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/interaction/selection/Selectable.h"
#include "game/puzzles/interface/IPasswordsProvider.h"

// Interaction reactions that act on other interactables and selectables, some chosen by a level code.
namespace Zundrel::Game::Interaction {

// Enables one interactable and finishes at once; with no target it does nothing.
class EnableInteractableOnInteract final : public OnInteract {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &EnableInteractableOnInteract::interactable);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// The counterpart of EnableInteractableOnInteract, with the same silent skip when there is no
// target.
class DisableInteractableOnInteract final : public OnInteract {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &DisableInteractableOnInteract::interactable);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Enables every interactable in its list in one go; entries that resolve to nothing are skipped
// and the rest are still enabled.
class EnableMultipleInteractableOnInteract final : public OnInteract {
public:
    std::vector<Engine::Ref<Interactable>> interactables;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactables", &EnableMultipleInteractableOnInteract::interactables);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Starts an interaction with another interactable and does not wait for it.
class InteractInteractableOnInteract final : public Engine::Component, public IOnInteract {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &InteractInteractableOnInteract::interactable);
    }

    // Null when the reference resolves to nothing, so callers must check the result.
    Interactable* InteractableElement() const { return interactable.Get(); }
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Unselects its selectable (its own object's when none is set).
class UnselectOnInteract final : public OnInteract {
public:
    Engine::Ref<Selectable> selectable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("selectable", &UnselectOnInteract::selectable);
    }

    // Fills an unset selectable from the component's own object. If that object has no Selectable
    // either, the reaction does nothing.
    void Awake() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// One choice of objects for ActiveGameObjectByPasswordOnInteract.
struct GameObjectsOption {
    // Switched on together; an empty list is a valid choice that switches on nothing.
    std::vector<Engine::Ref<Engine::SceneObject>> objects;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objects", &GameObjectsOption::objects);
    }
};

// Switches on the objects of the option at the position the level code gives (counted from 0).
class ActiveGameObjectByPasswordOnInteract final : public OnInteract {
public:
    // Indexed by the level code: with code "1" the second option's objects go on. The other
    // options are left as they are, not switched off.
    std::vector<GameObjectsOption> gameObjects;
    // The key the code is looked up by, not the code itself.
    std::string passwordID;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameObjects", &ActiveGameObjectByPasswordOnInteract::gameObjects);
        f.Field("passwordID", &ActiveGameObjectByPasswordOnInteract::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Optional, so the component can exist in a level that binds no passwords provider;
        // interacting with it there throws.
        f.InjectOptional(&ActiveGameObjectByPasswordOnInteract::passwordsProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    IPasswordsProvider* passwordsProvider = nullptr;  // injected when bound
};

// Enables the interactable at the position the level code gives (counted from 0).
class ActiveInteractableByPasswordOnInteract final : public OnInteract {
public:
    // Indexed by the level code, so reordering the entries changes which interactable a given code
    // enables. An entry in range that resolves to nothing is skipped silently, while a code
    // outside the list throws.
    std::vector<Engine::Ref<Interactable>> interactables;
    std::string passwordID;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactables", &ActiveInteractableByPasswordOnInteract::interactables);
        f.Field("passwordID", &ActiveInteractableByPasswordOnInteract::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&ActiveInteractableByPasswordOnInteract::passwordsProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    // May stay null; this is checked at the interaction and not at injection.
    IPasswordsProvider* passwordsProvider = nullptr;  // injected when bound
};

}  // namespace Zundrel::Game::Interaction
