/*
 * Checks the agent on each update while the player lives and, when it stands on an off-mesh link
 * of the chosen area, completes the link with position updates switched off. The object is moved
 * to the far end when updates come back after the short wait. teleporting_ stays set across that
 * wait, so Update starts no second attempt meanwhile.
 */
#include "game/enemy/ai/walker/TeleportAbility.h"

#include "engine/navigation/OffMeshLink.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

constexpr int kSettleMilliseconds = 20;

}  // namespace

void TeleportAbility::Update() {
    if (!teleporting_ && player != nullptr && player->Alive()) {
        TryTeleport().Forget();
    }
}

Engine::Task<> TeleportAbility::TryTeleport() {
    teleporting_ = true;
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr || !navAgent->isOnOffMeshLink()) {
        teleporting_ = false;
        co_return;
    }
    const Engine::OffMeshLinkData& link = navAgent->currentOffMeshLinkData();
    const Engine::OffMeshLink* owner = link.offMeshLink.Get();
    // The link component's own area wins; the area in the link data serves only when there is no
    // component.
    const int area = owner != nullptr ? owner->area : link.area;
    if (area != teleportAreaType) {
        teleporting_ = false;
        co_return;
    }
    navAgent->SetUpdatePosition(false);
    navAgent->CompleteOffMeshLink();
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(kSettleMilliseconds);
    }
    // Fetched again because the agent may have been destroyed during the wait.
    if (Engine::NavMeshAgent* stillThere = agent.Get()) {
        stillThere->SetUpdatePosition(true);
    }
    teleporting_ = false;
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
