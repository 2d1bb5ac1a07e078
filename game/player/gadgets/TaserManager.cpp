/*
 * Runs the taser through the shared trap button: UpdateButton binds either the attack or the
 * reward request, depending on the charges left, and both handlers call it again after changing
 * the count. An attack is a coroutine that sweeps for targets twice and closes with EndAttack,
 * while canAttack blocks further taps in the meantime. The button is looked up again at each use
 * rather than stored, and the services used are remembered for the teardown.
 */
#include "game/player/gadgets/TaserManager.h"

#include <vector>

#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/gadgets/TrapButton.h"
#include "game/world/interface/IElectrocutable.h"

namespace Zundrel::Game::Player {

void TaserManager::Start() {
    const std::string where = "TaserManager on '" + gameObject().name + "'";
    adsSeen_ = adsService;
    inputSeen_ = gameInputControllerManager;
    if (adsService != nullptr) {
        adsService->OnRewardedVideoAvailableEvent().Add(this, &TaserManager::OnRewardedVideoAvailable);
    }
    if (Engine::Animator* animator = taserAnimator.Get()) {
        // Hidden until TryAttack shows it; EndAttack hides it again.
        animator->gameObject().SetActive(false);
    } else {
        Engine::Log::Error(where +
                           ": field 'taserAnimator' is not set; attacks have no animation and no wait");
    }
    if (!attackPosition) {
        Engine::Log::Error(where + ": field 'attackPosition' is not set; the attack sweeps around the taser");
    }
    // The parents are searched only when the field is empty; a `player` object that carries no
    // IPlayer is reported below, with no second search.
    IPlayer* found = player ? player->GetComponent<IPlayer>() : GetComponentInParent<IPlayer>(true);
    if (found == nullptr) {
        Engine::Log::Error(where + ": field 'player' names no player; the attack goes on as if it lived");
    }
    player_ = found;
}

void TaserManager::OnDestroy() {
    if (Services::IAdsService* ads = adsSeen_.Get()) {
        ads->OnRewardedVideoAvailableEvent().Remove(this, &TaserManager::OnRewardedVideoAvailable);
    }
    RemoveHandlers(inputSeen_.Get());
}

void TaserManager::OnStartGame(int startAmount) {
    RemoveHandlers(gameInputControllerManager);
    taserAttacksAmount = startAmount;
    UpdateButton();
    if (taserAttacksAmount > 0) {
        canAttack = true;
    }
}

void TaserManager::UpdateButton() {
    // Recorded before the lookup can fail, so OnDestroy searches for handlers through the manager
    // used last even if it had no button at this moment.
    inputSeen_ = gameInputControllerManager;
    Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager);
    if (button == nullptr) {
        return;
    }
    // Whatever path got here, exactly one handler stays on the shared button.
    button->OnActionBegin().Remove(this, &TaserManager::TaserAttack);
    button->OnActionBegin().Remove(this, &TaserManager::VideoToRechargeTaser);
    const std::string owner = "TaserManager on '" + gameObject().name + "'";
    if (taserAttacksAmount <= 0) {
        button->OnActionBegin().Add(this, &TaserManager::VideoToRechargeTaser);
        button->ChangeIcon(videoRechargeTaserSprite);
        TrapButton::SetCounterVisible(*button, false, owner);
        // Reads the advert's state at this moment only; later changes arrive through
        // OnRewardedVideoAvailable.
        button->CanInteract(adsService != nullptr && adsService->RewardedVideoReady());
    } else {
        button->OnActionBegin().Add(this, &TaserManager::TaserAttack);
        button->ChangeIcon(useTaserSprite);
        TrapButton::SetCounterVisible(*button, true, owner);
        button->ChangeText(std::to_string(taserAttacksAmount));
        button->CanInteract(true);
    }
}

void TaserManager::OnRewardedVideoAvailable(bool available) {
    if (Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager)) {
        // Advert news matters only without charges: with 2 left the button stays usable when
        // available is false, with 0 it follows available.
        button->CanInteract(taserAttacksAmount != 0 || available);
    }
}

void TaserManager::TaserAttack() {
    if (!canAttack) {
        return;
    }
    // Cleared before the attack starts, so a second tap returns above until EndAttack sets it
    // again.
    canAttack = false;
    // Runs to its first wait at once, so the charge is spent before the button is dressed again.
    TryAttack().Forget();
    if (Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager)) {
        button->OnActionBegin().Remove(this, &TaserManager::TaserAttack);
    }
    // Sees the count already lowered: from 3 charges the button now shows 2, from 1 it turns into
    // the reward request while the attack is still running.
    UpdateButton();
}

Engine::Task<> TaserManager::TryAttack() {
    if (Engine::Animator* animator = taserAnimator.Get()) {
        animator->gameObject().SetActive(true);
        animator->Play(kAttackState);
    }
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(attackAudioName, transform());
    }
    --taserAttacksAmount;

    co_await WaitHalfState();
    // A player who died during the first half gets no sweep and no OnUseTaser, yet the charge
    // stays spent.
    if (!PlayerAlive()) {
        EndAttack();
        co_return;
    }
    // Only this sweep's result is reported; the second one's is dropped, which keeps OnUseTaser to
    // one call per attack.
    const bool hit = Sweep();
    OnUseTaser.Invoke(hit);
    SetActive(attackEffect, true);

    co_await WaitHalfState();
    if (PlayerAlive()) {
        // A body the first sweep electrocuted ignores this one; one that stepped into reach is caught.
        Sweep();
    }
    EndAttack();
}

void TaserManager::VideoToRechargeTaser() {
    RechargeTaser().Forget();
}

Engine::Task<> TaserManager::RechargeTaser() {
    // Stays false without an advert service, so that case ends like a refused reward: no charges,
    // and the button is simply bound again.
    bool granted = false;
    if (adsService != nullptr) {
        granted = co_await adsService->ShowAndWaitRewardedAd(kRechargePlacement);
    }
    // Looked up after the wait, because the control scheme may have changed while the advert was
    // showing.
    if (Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager)) {
        button->OnActionBegin().Remove(this, &TaserManager::VideoToRechargeTaser);
    }
    if (granted) {
        // Added to the count as it stands after the wait, so 0 becomes 3; UpdateButton below then
        // swaps the reward request for the attack.
        taserAttacksAmount += kRechargeCharges;
        if (audioProvider != nullptr) {
            audioProvider->PlaySound(rechargeAudioName);
        }
    }
    UpdateButton();
}

// Waits half the length of the state on layer 0, read anew at each call: a state of 1.2 seconds
// gives two waits of 0.6. Without an animator the length is 0, so both sweeps still happen but
// with no delay between them.
Engine::Task<> TaserManager::WaitHalfState() {
    Engine::Animator* animator = taserAnimator.Get();
    const float length = animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    // Wall-clock time: the attack runs on while the game is paused.
    co_await Engine::DelayRealtime(Engine::Seconds(length * 0.5f));
}

bool TaserManager::Sweep() {
    const Engine::Vector3 centre =
        attackPosition ? attackPosition->transform().position() : transform().position();
    const std::vector<Engine::Collider*> colliders =
        Engine::Physics::OverlapSphere(world(), centre, kAttackRadius, layerMask);
    bool hit = false;
    for (Engine::Collider* collider : colliders) {
        // Only the collider's own object: a body whose electrocutable sits on a parent is not reached.
        if (auto* electrocutable = collider->gameObject().GetComponent<Environment::IElectrocutable>()) {
            // Started without awaiting, so one body's reaction does not hold up the others in the
            // same sweep.
            electrocutable->Electrocute().Forget();
            hit = true;
        }
    }
    return hit;
}

// Both ways out of TryAttack must pass through here: an exit that skipped it would leave the taser
// visible and taps ignored until OnStartGame is called with a positive amount.
void TaserManager::EndAttack() {
    if (Engine::Animator* animator = taserAnimator.Get()) {
        animator->gameObject().SetActive(false);
    }
    SetActive(attackEffect, false);
    canAttack = true;
}

void TaserManager::RemoveHandlers(Input::IGameInputControllerManager* manager) {
    if (Views::Input::IGameInputView* button = TrapButton::Find(manager)) {
        button->OnActionBegin().Remove(this, &TaserManager::TaserAttack);
        button->OnActionBegin().Remove(this, &TaserManager::VideoToRechargeTaser);
    }
}

bool TaserManager::PlayerAlive() const {
    const IPlayer* p = player_.Get();
    // Null means that Start found no player or that a tracked one has since been destroyed; either
    // way the attack carries on.
    return p == nullptr || p->Alive();
}

void TaserManager::SetActive(const Engine::Ref<Engine::SceneObject>& target, bool active) {
    if (Engine::SceneObject* object = target.Get()) {
        object->SetActive(active);
    }
}

}  // namespace Zundrel::Game::Player
