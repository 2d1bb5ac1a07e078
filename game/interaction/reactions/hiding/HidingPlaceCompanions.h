#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/reactions/hiding/HideOnEnterPlace.h"

namespace Zundrel::Game::Player {
class IPlayer;
}
namespace Zundrel::Game::IA::Enemy::Interaction {
class IInteractableByEnemy;
}
namespace Zundrel::Utils {
class ITimeAdapter;
}

namespace Zundrel::Game::Interaction {

// Puts a hiding place straight into its hidden state when the level starts with the player inside.
class HiddenStateSetterOnStart final : public Engine::Component {
public:
    Engine::Ref<HideOnEnterPlace> hidePlace;
    bool state = false;

    void Inject(Player::IPlayer* player);
    void Start() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hidePlace", &HiddenStateSetterOnStart::hidePlace);
        f.Field("state", &HiddenStateSetterOnStart::state);
    }

private:
    Player::IPlayer* player_ = nullptr;
};

// An interactable usable only while the player is in the hiding place: enabled when hiding begins,
// disabled when the player leaves the volume.
class EnableInteractableWhilePlayerIsHidden final : public Engine::Component {
public:
    Engine::Ref<HideOnEnterPlace> hideOnEnterPlace;
    Engine::Ref<Interactable> interactable;

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("hideOnEnterPlace", &EnableInteractableWhilePlayerIsHidden::hideOnEnterPlace);
        f.Field("interactable", &EnableInteractableWhilePlayerIsHidden::interactable);
    }

private:
    void EnableInteractable();
    void DisableInteractable();

    Engine::Ref<HideOnEnterPlace> subscribed_;
};

// Lets an enemy that saw the player hide open the hiding place below it and pull the player out: while
// the player hides from an enemy in an aggressive behaviour (a searching one only one time in ten), the
// enemy-usable interactables below it are enabled and the trigger that places the enemy is on. A kill by
// an enemy takes the hiding place away for 8 s of game time.
class HidingPlaceEnemyInteractionAllower final : public Engine::Component {
public:
    // The enemy that may open the hiding place.
    Engine::Ref<Engine::SceneObject> enemy;
    // The object of the trigger volume that places the enemy for its animation. Optional.
    Engine::Ref<Engine::SceneObject> triggerToPositionEnemy;

    void Inject(Player::IPlayer* player, Utils::ITimeAdapter* timeAdapter);
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemy", &HidingPlaceEnemyInteractionAllower::enemy);
        f.Field("triggerToPositionEnemy", &HidingPlaceEnemyInteractionAllower::triggerToPositionEnemy);
    }

private:
    void Allow();
    void Disallow();
    void OnPlayerKilled();
    Engine::Task<> TakeHidingPlaceAway();
    void SetEnemyInteractables(bool enabled);
    void SetTriggerActive(bool active);
    void ListenToDeath(bool listen);

    Player::IPlayer* player_ = nullptr;
    Utils::ITimeAdapter* timeAdapter_ = nullptr;
    std::vector<Engine::InterfaceRef<IA::Enemy::Interaction::IInteractableByEnemy>> interactablesByEnemy_;
    Engine::Ref<HideOnEnterPlace> hideOnEnterPlace_;
    bool listening_ = false;  // the death handler is registered on the player
};

}  // namespace Zundrel::Game::Interaction
