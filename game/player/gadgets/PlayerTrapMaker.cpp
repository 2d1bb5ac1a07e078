/*
 * Runs the shared trap button for the character being played. OnStartGame and SwapTrapSpawner
 * choose the current spawner, and UpdateButton then binds the button to PutTrap or VideoForTrap
 * according to that spawner's trap count. Both handlers end in UpdateButton, so the binding, icon
 * and counter follow the new count. Advert availability arrives separately and changes only
 * whether the button can be pressed.
 */
#include "game/player/gadgets/PlayerTrapMaker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "game/player/gadgets/TrapButton.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Player {

void PlayerTrapMaker::Start() {
    // Subscribed once for the component's whole life, so a character swap never leaves the button stale.
    adsSeen_ = adsService;
    if (adsService != nullptr) {
        adsService->OnRewardedVideoAvailableEvent().Add(this, &PlayerTrapMaker::OnRewardedVideoAvailable);
    }
    if (!trapTransform) {
        Engine::Log::Error("PlayerTrapMaker on '" + gameObject().name +
                           "': field 'trapTransform' is not set; traps are laid below the gadget itself");
    }
}

void PlayerTrapMaker::OnDestroy() {
    if (Services::IAdsService* ads = adsSeen_.Get()) {
        ads->OnRewardedVideoAvailableEvent().Remove(this, &PlayerTrapMaker::OnRewardedVideoAvailable);
    }
    // Uses the manager remembered by the last UpdateButton rather than the injected pointer, as
    // this runs during teardown.
    RemoveHandlers(inputSeen_.Get());
}

void PlayerTrapMaker::OnStartGame(int playerID, int startAmount) {
    RemoveHandlers(gameInputControllerManager);
    // Every listed spawner gets the amount, not just the starting one, so a later swap finds its
    // character already stocked.
    for (const Engine::Ref<TrapSpawner>& spawner : trapSpawners) {
        if (TrapSpawner* s = spawner.Get()) {
            s->SetTrapAmount(startAmount);
        }
    }
    // With a bad id the error is logged and the previous spawner, if there is one, stays in use.
    if (TrapSpawner* spawner = SpawnerFor(playerID, "OnStartGame")) {
        currentTrapSpawner_ = spawner;
    }
    UpdateButton();
}

void PlayerTrapMaker::SwapTrapSpawner(int playerID) {
    TrapSpawner* spawner = SpawnerFor(playerID, "SwapTrapSpawner");
    // Checked before anything is touched, so a failed swap leaves the button, icons and spawner as
    // they were.
    if (spawner == nullptr) {
        return;
    }
    RemoveHandlers(gameInputControllerManager);
    currentTrapSpawner_ = spawner;
    putTrapSprite = spawner->UseTrapSprite();
    videoPutTrapSprite = spawner->RechargeTrapsSprite();
    UpdateButton();
}

void PlayerTrapMaker::UpdateButton() {
    TrapSpawner* spawner = currentTrapSpawner_.Get();
    // Stored before the early return below, so OnDestroy can still clean up handlers added by an
    // earlier call.
    inputSeen_ = gameInputControllerManager;
    Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager);
    if (spawner == nullptr || button == nullptr) {
        return;
    }
    // Whatever path got here, exactly one handler stays on the shared button.
    button->OnActionBegin().Remove(this, &PlayerTrapMaker::PutTrap);
    button->OnActionBegin().Remove(this, &PlayerTrapMaker::VideoForTrap);
    const std::string owner = "PlayerTrapMaker on '" + gameObject().name + "'";
    const int amount = spawner->TrapAmount();
    // With 0 traps a tap asks for an advert and the counter is hidden; with 2 a tap lays a trap
    // and the counter reads 2.
    if (amount <= 0) {
        button->OnActionBegin().Add(this, &PlayerTrapMaker::VideoForTrap);
        button->ChangeIcon(videoPutTrapSprite);
        TrapButton::SetCounterVisible(*button, false, owner);
        // Without a ready advert the button is disabled; OnRewardedVideoAvailable enables it once
        // one arrives.
        button->CanInteract(adsService != nullptr && adsService->RewardedVideoReady());
    } else {
        button->OnActionBegin().Add(this, &PlayerTrapMaker::PutTrap);
        button->ChangeIcon(putTrapSprite);
        TrapButton::SetCounterVisible(*button, true, owner);
        button->ChangeText(std::to_string(amount));
        button->CanInteract(true);
    }
}

void PlayerTrapMaker::OnRewardedVideoAvailable(bool available) {
    TrapSpawner* spawner = currentTrapSpawner_.Get();
    if (spawner == nullptr) {
        return;
    }
    if (Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager)) {
        // Traps in hand keep the button usable whatever the adverts do: 2 traps and no advert
        // gives true, 0 traps and no advert gives false.
        button->CanInteract(spawner->TrapAmount() != 0 || available);
    }
}

void PlayerTrapMaker::PutTrap() {
    IPlayer* player = GetComponentInParent<IPlayer>(true);
    TrapSpawner* spawner = currentTrapSpawner_.Get();
    if (player == nullptr || spawner == nullptr) {
        return;
    }
    // A player who is neither standing nor able to stand up gets a message instead; the handler
    // stays bound, so the next tap tries again.
    if (!player->IsStanding() && !player->CanStandup()) {
        ShowCantPutTrap();
        return;
    }
    const Engine::Transform& point = trapTransform ? trapTransform->transform() : transform();
    // The ray goes straight down in world space, however the trap point is turned, and reaches 10
    // units through the layers in layerMask.
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), point.position(), -Engine::Math::kUp, kFloorRayLength, layerMask);
    // The trap is raised slightly off the surface: a floor hit at height 2.0 puts it at 2.1. When
    // the ray finds no floor, the spawner is not called.
    if (hit) {
        spawner->PutTrap(hit.point + Engine::Vector3(0.0f, kTrapLift, 0.0f), point.rotation());
    }
    if (Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager)) {
        button->OnActionBegin().Remove(this, &PlayerTrapMaker::PutTrap);
    }
    // Reads the count afresh, so the button changes to the advert request once no traps are left.
    UpdateButton();
}

void PlayerTrapMaker::VideoForTrap() {
    RewardTraps().Forget();
}

Engine::Task<> PlayerTrapMaker::RewardTraps() {
    // Unbound before the request: taps while it runs ask for nothing more.
    if (Views::Input::IGameInputView* button = TrapButton::Find(gameInputControllerManager)) {
        button->OnActionBegin().Remove(this, &PlayerTrapMaker::VideoForTrap);
    }
    bool granted = false;
    if (adsService != nullptr) {
        granted = co_await adsService->ShowAndWaitRewardedAd(kRewardPlacement);
    }
    // The spawner is read after the wait, so the reward goes to the character current when the
    // advert ends. A granted advert turns 0 traps into 3; a refused one adds nothing.
    if (TrapSpawner* spawner = currentTrapSpawner_.Get(); granted && spawner != nullptr) {
        spawner->SetTrapAmount(spawner->TrapAmount() + kRewardTraps);
    }
    // Runs whether or not the reward was granted, because the handler removed above must be bound
    // again.
    UpdateButton();
}

TrapSpawner* PlayerTrapMaker::SpawnerFor(int playerID, const char* operation) const {
    // The sign is tested before the cast, since a negative id would become a huge index. With two
    // spawners listed, ids 0 and 1 pass and 2 is logged as an error.
    if (playerID >= 0 && static_cast<size_t>(playerID) < trapSpawners.size()) {
        if (TrapSpawner* spawner = trapSpawners[static_cast<size_t>(playerID)].Get()) {
            return spawner;
        }
    }
    Engine::Log::Error("PlayerTrapMaker on '" + gameObject().name + "': " + operation + "(" +
                       std::to_string(playerID) +
                       "): field 'trapSpawners' has no spawner for that character (" +
                       std::to_string(trapSpawners.size()) + " listed); the current spawner is kept");
    return nullptr;
}

void PlayerTrapMaker::RemoveHandlers(Input::IGameInputControllerManager* manager) {
    if (Views::Input::IGameInputView* button = TrapButton::Find(manager)) {
        button->OnActionBegin().Remove(this, &PlayerTrapMaker::PutTrap);
        button->OnActionBegin().Remove(this, &PlayerTrapMaker::VideoForTrap);
    }
}

void PlayerTrapMaker::ShowCantPutTrap() {
    if (canvasRoot == nullptr || localizationService == nullptr || ctProvider == nullptr) {
        return;
    }
    // Looks the message view up at each use; if the canvas has none, the tap passes without a
    // message.
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return;
    }
    // An all-zero colour: the view's own.
    view->ShowMessage(localizationService->GetLocalizedText(cantPutTrapText), ctProvider->GetToken(),
                      Engine::Color{0.0f, 0.0f, 0.0f, 0.0f})
        .Forget();
}

}  // namespace Zundrel::Game::Player
