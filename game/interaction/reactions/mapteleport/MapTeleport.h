#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/IMapInstantTeleportConditionManager.h"
#include "game/enemy/body/interface/WhileEnemyIsFollowingPlayer.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/interaction/selection/Selectable.h"
#include "game/player/interface/IPlayer.h"

// The pieces of a level map: selectable points that move the player at once to another place.
namespace Vorn::Code::UISelection {

namespace Engine = Zundrel::Engine;
namespace Interaction = Zundrel::Game::Interaction;

// A selectable whose shown name can change.
class VornSelectable : public Interaction::Selectable {
public:
    void ChangeSelectableItemName(const std::string& newItemName) { itemName = newItemName; }
};

// An arrow over a map point: the point itself is hidden and the arrow stands over where it was.
class MapArrowLocation : public Engine::Component {
public:
    Engine::Ref<Interaction::Interactable> interactableObject;
    Engine::Ref<Engine::SceneObject> arrowPrefab;
    Engine::Vector3 offset{0.0f};

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableObject", &MapArrowLocation::interactableObject);
        f.Field("arrowPrefab", &MapArrowLocation::arrowPrefab);
        f.Field("offset", &MapArrowLocation::offset);
    }

    void Awake() override;

    // Where the interactable stood when the component was created.
    Engine::Vector3 OriginalPosition() const { return originalPosition_; }

private:
    Engine::Vector3 originalPosition_{0.0f};
};

// Offers the instant-teleport point only on routes that permit it.
class MapInstantTeleportConditionController : public Engine::Component {
public:
    Engine::Ref<Managers::IMapInstantTeleportConditionManager> mapInstantTeleportConditionManager;
    // Optional.
    Engine::Ref<Engine::SceneObject> permitiveTeleportSelectable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mapInstantTeleportConditionManager",
                &MapInstantTeleportConditionController::mapInstantTeleportConditionManager);
        f.Field("permitiveTeleportSelectable",
                &MapInstantTeleportConditionController::permitiveTeleportSelectable);
    }

    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPermitiveRouteChoosed(bool isAPermitiveRoute);

    bool registered_ = false;  // one registration, however often it is enabled
};

// Switches the map point's teleport reaction off while an enemy chases the player, and tells it.
class DisableInteractionComponentWhileEnemyIsFollowingPlayer
    : public Zundrel::Game::IA::Enemy::WhileEnemyIsFollowingPlayer {
public:
    // True when a chase starts, false when it ends.
    Engine::Event<bool> OnEnemyIsFollowing;

    void Start() override;
    void DoOnEndFollowing() override;
    void DoOnStartFollowing() override;

private:
    Engine::Ref<Interaction::OnInteract> interactComponent_;  // on its own object, taken at start
};

// Renames the map point while an enemy chases the player.
class SelectableItemNameChangerWhenEnemyIsFollowing : public Engine::Component {
public:
    Engine::Ref<DisableInteractionComponentWhileEnemyIsFollowingPlayer>
        disableInteractionComponentWhileEnemyIsFollowingPlayer;
    Engine::Ref<VornSelectable> vornSelectable;
    std::string notFollowingItemName;  // localisation key
    std::string followingItemName;     // localisation key

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("disableInteractionComponentWhileEnemyIsFollowingPlayer",
                &SelectableItemNameChangerWhenEnemyIsFollowing::
                    disableInteractionComponentWhileEnemyIsFollowingPlayer);
        f.Field("vornSelectable", &SelectableItemNameChangerWhenEnemyIsFollowing::vornSelectable);
        f.Field("notFollowingItemName", &SelectableItemNameChangerWhenEnemyIsFollowing::notFollowingItemName);
        f.Field("followingItemName", &SelectableItemNameChangerWhenEnemyIsFollowing::followingItemName);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnEnemyIsFollowing(bool following);

    Engine::EventHandle handle_{};
    bool registered_ = false;
};

// Teleports the player to a target after a delay; it does nothing while the component is switched off
// (a chase switches it off).
class TeleportWithDelayOnInteract : public Interaction::OnInteract {
public:
    Engine::Ref<Engine::SceneObject> targetTransform;
    Engine::Vector3 offset{0.0f};
    Engine::Vector3 newRotation{0.0f};  // Euler angles, degrees
    bool startCrouching = false;
    int waitingMiliseconds = 0;
    Zundrel::Game::Player::IPlayer* player = nullptr;                                 // injected
    Zundrel::Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected
    Zundrel::Utils::ITimeAdapter* timeAdapter = nullptr;                              // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("targetTransform", &TeleportWithDelayOnInteract::targetTransform);
        f.Field("offset", &TeleportWithDelayOnInteract::offset);
        f.Field("newRotation", &TeleportWithDelayOnInteract::newRotation);
        f.Field("startCrouching", &TeleportWithDelayOnInteract::startCrouching);
        f.Field("waitingMiliseconds", &TeleportWithDelayOnInteract::waitingMiliseconds);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TeleportWithDelayOnInteract::player);
        f.Inject(&TeleportWithDelayOnInteract::cancellationTokenProvider);
        f.Inject(&TeleportWithDelayOnInteract::timeAdapter);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    // The anchor the player is teleported to; made on first use and reused.
    Engine::SceneObject* Anchor() const { return tempGO_.Get(); }

private:
    Engine::Ref<Engine::SceneObject> tempGO_;
};

}  // namespace Vorn::Code::UISelection
