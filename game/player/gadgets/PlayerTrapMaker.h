#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/gadgets/TrapSpawner.h"
#include "game/player/gadgets/Watched.h"
#include "game/player/interface/IListenAdsAvailable.h"
#include "game/player/interface/IPlayerTrapMaker.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Player {

// The trap gadget on the trap button: each tap lays a trap on the floor below the trap point, counted per
// playable character; without traps the button asks for a rewarded advert that gives 3 more.
class PlayerTrapMaker final : public Engine::Component, public IListenAdsAvailable, public IPlayerTrapMaker {
public:
    static constexpr float kFloorRayLength = 10.0f;
    static constexpr float kTrapLift = 0.1f;
    static constexpr int kRewardTraps = 3;
    static constexpr const char* kRewardPlacement = "TrapsInGame";

    Engine::Ref<Engine::SceneObject> trapTransform;      // origin of the floor ray; gives the trap's rotation
    std::vector<Engine::Ref<TrapSpawner>> trapSpawners;  // one per character, by character id
    Engine::AssetRef<Engine::Sprite> putTrapSprite;
    Engine::AssetRef<Engine::Sprite> videoPutTrapSprite;
    uint32_t layerMask = 0;       // layers the floor ray can hit
    std::string cantPutTrapText;  // localisation key of the message when the player cannot stand up

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("trapTransform", &PlayerTrapMaker::trapTransform);
        f.Field("trapSpawners", &PlayerTrapMaker::trapSpawners);
        f.Field("putTrapSprite", &PlayerTrapMaker::putTrapSprite);
        f.Field("videoPutTrapSprite", &PlayerTrapMaker::videoPutTrapSprite);
        f.Field("layerMask", &PlayerTrapMaker::layerMask);
        f.Field("cantPutTrapText", &PlayerTrapMaker::cantPutTrapText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerTrapMaker::gameInputControllerManager);
        f.Inject(&PlayerTrapMaker::adsService);
        f.InjectOptional(&PlayerTrapMaker::analyticsService);
        f.Inject(&PlayerTrapMaker::localizationService);
        f.Inject(&PlayerTrapMaker::canvasRoot);
        f.Inject(&PlayerTrapMaker::ctProvider);
    }

    void Start() override;
    void OnDestroy() override;

    void OnStartGame(int startAmount) { OnStartGame(0, startAmount); }
    // Gives every character startAmount traps and starts with the spawner of playerID.
    void OnStartGame(int playerID, int startAmount);
    // Switches to another character's spawner and its icons.
    void SwapTrapSpawner(int playerID) override;
    void OnRewardedVideoAvailable(bool available) override;
    // The button handler while traps are left.
    void PutTrap();
    // The button handler without traps: the reward request, not awaited.
    void VideoForTrap();
    void UpdateButton();

    // The spawner in use; null until a game start or a swap sets one.
    ITrapSpawner* CurrentTrapSpawner() const { return currentTrapSpawner_.Get(); }

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Services::IAdsService* adsService = nullptr;                               // injected
    Services::IAnalyticsService* analyticsService = nullptr;                   // injected; held
    Localization::ILocalizationService* localizationService = nullptr;         // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                   // injected

private:
    Engine::Task<> RewardTraps();
    // The spawner of that character, or null (logged) when the list has none for it.
    TrapSpawner* SpawnerFor(int playerID, const char* operation) const;
    void RemoveHandlers(Input::IGameInputControllerManager* manager);
    void ShowCantPutTrap();

    Engine::Ref<TrapSpawner> currentTrapSpawner_;
    Watched<Services::IAdsService> adsSeen_;
    Watched<Input::IGameInputControllerManager> inputSeen_;
};

}  // namespace Zundrel::Game::Player
