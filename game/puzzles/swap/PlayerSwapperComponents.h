#pragma once

#include <array>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/UiAssets.h"
#include "game/puzzles/interface/PlayerSwapper.h"

namespace Zundrel::Game::Interaction {
class IGrabbable;
}
namespace Zundrel::Game::Player {
class IPlayer;
}
namespace Zundrel::Game::Input {
class IGameInputControllerManager;
}
namespace Zundrel::Utils {
class ICancellationTokenProvider;
}

namespace Zundrel::Game::Puzzles {

// Base of the components that follow the controlled character: subscribed to the swapper from their
// start until they are destroyed.
class SwapPlayerListener : public Engine::Component {
public:
    Engine::Ref<PlayerSwapper> playerSwapper;

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerSwapper", &SwapPlayerListener::playerSwapper);
    }

protected:
    virtual void OnSwapPlayer(int playerID) = 0;

private:
    Engine::Ref<PlayerSwapper> subscribed_;  // the swapper the handler was added to
    Engine::EventHandle handle_;
};

// Each character keeps the item it was carrying: the one left puts its item away out of sight, the one
// taken over gets back the item it had.
class PlayerSwapperItemsManager : public SwapPlayerListener {
public:
    Player::IPlayer* player = nullptr;                        // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerSwapperItemsManager::player);
        f.Inject(&PlayerSwapperItemsManager::ctProvider);
    }

    // The item put away by that character, or null.
    Interaction::IGrabbable* StoredItem(int playerID) const;

protected:
    void OnSwapPlayer(int playerID) override;

private:
    Engine::Task<> HandOver(int newId);

    std::array<Engine::InterfaceRef<Interaction::IGrabbable>, 2> itemsGrabbable_;  // one slot per character
};

// Each character has its own trap gadget.
class PlayerSwapperTrapSpawner : public SwapPlayerListener {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerSwapperTrapSpawner::player);
    }

protected:
    void OnSwapPlayer(int playerID) override;
};

// Shows the controlled character's portrait on the HUD.
class ChangeCharacterIconOnSwapPlayer : public SwapPlayerListener {
public:
    std::vector<Engine::AssetRef<Engine::Sprite>> characterIconsSprites;       // by character id
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected

    void Start() override;

    template <class F>
    static void DeclareFields(F& f) {
        SwapPlayerListener::DeclareFields(f);
        f.Field("characterIconsSprites", &ChangeCharacterIconOnSwapPlayer::characterIconsSprites);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ChangeCharacterIconOnSwapPlayer::gameInputControllerManager);
    }

protected:
    void OnSwapPlayer(int playerID) override;
};

}  // namespace Zundrel::Game::Puzzles
