#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// Crosses off-mesh links of the teleport area at once: the enemy appears at the link's far end.
class TeleportAbility : public Engine::Component {
public:
    Engine::Ref<Engine::NavMeshAgent> agent;
    int teleportAreaType = 6;

    Player::IPlayer* player = nullptr;           // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("agent", &TeleportAbility::agent);
        f.Field("teleportAreaType", &TeleportAbility::teleportAreaType);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TeleportAbility::player);
        f.Inject(&TeleportAbility::timeAdapter);
    }

    void Update() override;

    bool Teleporting() const { return teleporting_; }

private:
    Engine::Task<> TryTeleport();

    bool teleporting_ = false;  // for the 0.02 s of a teleport
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
