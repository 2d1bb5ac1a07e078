#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/interface/IWater.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Engine {
class Collider;
}

// Trigger volumes that change the level when the right partner enters: objects, interactables, the
// player, items, transports, texts and thrown objects.
namespace Zundrel::Game::Environment {

// Switches an object on when the player enters, or off again when it is on and unactiveIfActive is set.
class ActiveObjectOnPlayerTriggerEnter final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool unactiveIfActive = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnPlayerTriggerEnter::objectToActive);
        f.Field("unactiveIfActive", &ActiveObjectOnPlayerTriggerEnter::unactiveIfActive);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Enables an interactable when the player enters.
class EnableInteractableOnPlayerTriggerEnter final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> interactable;  // carries the interactable

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &EnableInteractableOnPlayerTriggerEnter::interactable);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Gives an interactable its new conditions the first time the player enters (with meetOnce).
class ChangeInteractableConditionsOnPlayerTriggerEnter final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> interactable;  // carries the new-conditions setter
    bool meetOnce = false;
    bool changed = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &ChangeInteractableConditionsOnPlayerTriggerEnter::interactable);
        f.Field("meetOnce", &ChangeInteractableConditionsOnPlayerTriggerEnter::meetOnce);
        f.Field("changed", &ChangeInteractableConditionsOnPlayerTriggerEnter::changed);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Snaps the grabbable to a transform's pose when an item of its name enters.
class MoveGrabbableToPositionOnGrabbableTriggerEnter final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> grabbable;  // carries the grabbable
    Engine::Ref<Engine::SceneObject> transformWhereMove;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("grabbable", &MoveGrabbableToPositionOnGrabbableTriggerEnter::grabbable);
        f.Field("transformWhereMove", &MoveGrabbableToPositionOnGrabbableTriggerEnter::transformWhereMove);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Pushes the player back against the way it was walking when it enters.
class MovePlayerOnTriggerEnter final : public Engine::Component {
public:
    Engine::AnimationCurve curve;
    float distance = 0.2f;
    float duration = 0.2f;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("curve", &MovePlayerOnTriggerEnter::curve);
        f.Field("distance", &MovePlayerOnTriggerEnter::distance);
        f.Field("duration", &MovePlayerOnTriggerEnter::duration, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MovePlayerOnTriggerEnter::player);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Skips the scripted event on screen when a transport carrying the player enters.
class ForceSkipViewOnTransportTriggerEnter final : public Engine::Component {
public:
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ForceSkipViewOnTransportTriggerEnter::gameInputControllerManager);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Lets the player off any transport that enters, at the given transform.
class FreePlayerFromTransportOnTriggerEnter final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> transformWhereLeavePlayer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("transformWhereLeavePlayer",
                &FreePlayerFromTransportOnTriggerEnter::transformWhereLeavePlayer);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Shows a text on the HUD message line, for the view's own time, when something with the tag enters.
class ShowTextOnTriggerEnter final : public Engine::Component {
public:
    std::string tagToDetect;
    std::string messageText;                                            // localisation key
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("tagToDetect", &ShowTextOnTriggerEnter::tagToDetect);
        f.Field("messageText", &ShowTextOnTriggerEnter::messageText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowTextOnTriggerEnter::canvasRoot);
        f.Inject(&ShowTextOnTriggerEnter::localizationService);
        f.Inject(&ShowTextOnTriggerEnter::ctProvider);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Throws objects with a push and a tumble when something with the tag enters.
class ThrowObjectsOnTriggerEnter final : public Engine::Component {
public:
    struct ObjectTransformToMove {
        Engine::Ref<Engine::SceneObject> objectToMove;  // carries a rigid body
        Engine::Vector3 force{0.0f};

        template <class F>
        static void DeclareFields(F& f) {
            f.Field("objectToMove", &ObjectTransformToMove::objectToMove);
            f.Field("force", &ObjectTransformToMove::force);
        }
    };

    std::string otherTag;
    std::vector<ObjectTransformToMove> objectsToThrow;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("otherTag", &ThrowObjectsOnTriggerEnter::otherTag);
        f.Field("objectsToThrow", &ThrowObjectsOnTriggerEnter::objectsToThrow);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Marks a water volume.
class Water final : public Engine::Component, public IWater {};

}  // namespace Zundrel::Game::Environment
