#pragma once

#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"

namespace Zundrel::Engine {
class Collider;
}
namespace Zundrel::Game::Player {
class IPlayer;
}

namespace Zundrel::Game::Interaction {

class Interactable;
class IOpenClose;

// Lets the player pass through a door while it moves: from the start of each motion of the door on this
// object to its end, physics ignores contacts between the door's collider and the player's controller.
class DisableCollisionWithPlayerDuringAction final : public Engine::Component {
public:
    void Inject(Player::IPlayer* player);
    void Start() override;
    void OnDestroy() override;

private:
    void IgnorePlayer(bool ignore);
    void OnStartMotion() { IgnorePlayer(true); }
    void OnEndMotion() { IgnorePlayer(false); }

    Player::IPlayer* player_ = nullptr;
    Engine::Ref<Interactable> interactable_;  // found when it starts; none: the component does nothing
    Engine::Ref<Engine::Collider> collider_;
    Engine::InterfaceRef<IOpenClose> door_;  // subscribed to
};

}  // namespace Zundrel::Game::Interaction
