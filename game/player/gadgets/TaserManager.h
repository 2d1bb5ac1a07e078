#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/UiAssets.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/gadgets/Watched.h"
#include "game/player/interface/IListenAdsAvailable.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/ITaserManager.h"
#include "services/interface/IAdsService.h"

namespace Zundrel::Game::Player {

// The player's close-range gadget on the trap button: each tap spends a charge and plays a short attack
// that electrocutes what stands within reach of the tip; without charges the button asks for a rewarded
// advert that gives 3 more.
class TaserManager final : public Engine::Component, public ITaserManager, public IListenAdsAvailable {
public:
    static constexpr float kAttackRadius = 1.0f;
    static constexpr int kRechargeCharges = 3;
    static constexpr const char* kRechargePlacement = "RechargeTaser";
    static constexpr const char* kAttackState = "Attack";

    // Raised once per attack, after the first sweep: whether anything electrocutable was found.
    Engine::Event<bool> OnUseTaser;
    Engine::Event<bool>& OnUseTaserEvent() override { return OnUseTaser; }

    Engine::AssetRef<Engine::Sprite> useTaserSprite;            // button icon while charges are left
    Engine::AssetRef<Engine::Sprite> videoRechargeTaserSprite;  // button icon for the reward request
    uint32_t layerMask = 0;                                     // layers the attack sweeps
    Engine::Ref<Engine::SceneObject> attackPosition;            // centre of the attack sphere
    int taserAttacksAmount = 0;                                 // charges left
    Engine::Ref<Engine::Animator> taserAnimator;                // first-person taser, shown while attacking
    std::string attackAudioName;
    std::string rechargeAudioName;
    Engine::Ref<Engine::SceneObject> attackEffect;  // shown from the first sweep to the end of the attack
    Engine::Ref<Engine::SceneObject> player;        // the avatar; only its life is read

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("useTaserSprite", &TaserManager::useTaserSprite);
        f.Field("videoRechargeTaserSprite", &TaserManager::videoRechargeTaserSprite);
        f.Field("layerMask", &TaserManager::layerMask);
        f.Field("attackPosition", &TaserManager::attackPosition);
        f.Field("taserAttacksAmount", &TaserManager::taserAttacksAmount);
        f.Field("taserAnimator", &TaserManager::taserAnimator);
        f.Field("attackAudioName", &TaserManager::attackAudioName);
        f.Field("rechargeAudioName", &TaserManager::rechargeAudioName);
        f.Field("attackEffect", &TaserManager::attackEffect);
        f.Field("player", &TaserManager::player);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TaserManager::gameInputControllerManager);
        f.Inject(&TaserManager::adsService);
        f.Inject(&TaserManager::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

    // Sets the charges and binds the button for them; called at the start of a game and of a day.
    void OnStartGame(int startAmount) override;
    void OnRewardedVideoAvailable(bool available) override;
    // The button handler while charges are left; a tap during an attack is ignored.
    void TaserAttack();
    // One attack: two sweeps, each after half the "Attack" state's length in real time.
    Engine::Task<> TryAttack();
    // The button handler without charges: the reward request, not awaited.
    void VideoToRechargeTaser();
    // Binds and dresses the trap button for the current charge count.
    void UpdateButton();

    bool CanAttack() const { return canAttack; }

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Services::IAdsService* adsService = nullptr;                               // injected
    Audio::IAudioProvider* audioProvider = nullptr;                            // injected

private:
    Engine::Task<> RechargeTaser();
    Engine::Task<> WaitHalfState();
    // Electrocutes every electrocutable collider in reach; true when there was one.
    bool Sweep();
    void EndAttack();
    void RemoveHandlers(Input::IGameInputControllerManager* manager);
    bool PlayerAlive() const;
    void SetActive(const Engine::Ref<Engine::SceneObject>& target, bool active);

    bool canAttack = false;
    // The services last used, for a teardown in which they may already be gone.
    Watched<Services::IAdsService> adsSeen_;
    Watched<Input::IGameInputControllerManager> inputSeen_;
    Watched<IPlayer> player_;  // found on `player` (or above the taser) at start
};

}  // namespace Zundrel::Game::Player
