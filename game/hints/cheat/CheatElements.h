#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/flow/interface/IItemData.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/flow/interface/PuzleDataAsset.h"
#include "game/hints/interface/ICheatElement.h"
#include "game/hints/interface/ICheatItem.h"
#include "game/hints/interface/IOnCheat.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Data::Progression::Cheat {

class CheatItemPositionProvider;

// A named target of the cheat and the radars: the item, puzzle or code a hint page is about. Before its
// own action it runs the cheat reactions of its object.
class CheatElement : public Engine::Component, public ICheatElement {
public:
    // What a hint shows of the element (a localisation key).
    std::string text;

    std::string TextToDisplay() const override { return text; }
    // Starts every IOnCheat of this object in component order, then awaits them all; the first error of
    // one of them ends it, after all have ended.
    virtual Engine::Task<> DoOnCheatConsequences(Engine::CancellationToken cancellationToken);

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &CheatElement::text);
    }
};

// Hands the live instance of an item over: into the player's hand.
class CheatItem : public CheatElement, public ICheatItem {
public:
    Engine::Ref<CheatItemPositionProvider> positionProvider;
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> grabbableItemDataAsset;
    Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;                  // injected

    std::string Name() const override;
    Engine::Vector3 ElementPosition() const override;
    Engine::Task<> DoCheat(Engine::CancellationToken cancellationToken) override;
    Game::Interaction::IGrabbable* GrabbableItem() override { return GetItem(); }
    // The live instance, switched on if it was off; null when the item has none.
    virtual Game::Interaction::IGrabbable* GetItem();

    template <class F>
    static void DeclareFields(F& f) {
        CheatElement::DeclareFields(f);
        f.Field("positionProvider", &CheatItem::positionProvider);
        f.Field("grabbableItemDataAsset", &CheatItem::grabbableItemDataAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheatItem::itemsFacade);
        f.Inject(&CheatItem::player);
    }

protected:
    // The grabbable of the item's instance: GetGameplayItem(name, activated, includeActive = true).
    Game::Interaction::IGrabbable* Instance(const std::string& itemName, bool activated) const;
    Engine::Vector3 PositionOf(Game::Interaction::IGrabbable* item) const;
};

// A second copy of an item that another element already hands over.
class CheatItemDuplicate final : public CheatItem {
public:
    Engine::Ref<CheatItem> previousCheatItem;

    // Reading it fetches, and so switches on, the previous element's item.
    Engine::Vector3 ElementPosition() const override;
    Game::Interaction::IGrabbable* GetItem() override;

    template <class F>
    static void DeclareFields(F& f) {
        CheatItem::DeclareFields(f);
        f.Field("previousCheatItem", &CheatItemDuplicate::previousCheatItem);
    }
};

// An item placed in the scene rather than spawned.
class CheatItemInScene final : public CheatItem {
public:
    Engine::Ref<Engine::SceneObject> grabbableItem;
    bool getIfNotActive = false;

    Engine::Vector3 ElementPosition() const override;
    Game::Interaction::IGrabbable* GetItem() override;

    template <class F>
    static void DeclareFields(F& f) {
        CheatItem::DeclareFields(f);
        f.Field("grabbableItem", &CheatItemInScene::grabbableItem);
        f.Field("getIfNotActive", &CheatItemInScene::getIfNotActive);
    }
};

// Carries the player past a puzzle: behind the transition screen, to where he stands after it.
class CheatPuzzle final : public CheatElement {
public:
    Engine::AssetRef<Scriptables::Puzles::PuzleDataAsset> puzzleDataAsset;
    Engine::Ref<Engine::SceneObject> transformToTeleportPlayer;
    Game::Player::IPlayer* player = nullptr;                     // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                  // injected
    Views::ISceneTransitionView* sceneTransitionView = nullptr;  // injected
    Data::ISettings* settings = nullptr;                         // injected

    std::string Name() const override;
    Engine::Vector3 ElementPosition() const override;
    Engine::Task<> DoCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        CheatElement::DeclareFields(f);
        f.Field("puzzleDataAsset", &CheatPuzzle::puzzleDataAsset);
        f.Field("transformToTeleportPlayer", &CheatPuzzle::transformToTeleportPlayer);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheatPuzzle::player);
        f.Inject(&CheatPuzzle::timeAdapter);
        f.Inject(&CheatPuzzle::sceneTransitionView);
        f.Inject(&CheatPuzzle::settings);
    }

private:
    void PlacePlayer();
};

// Shows a level code on the HUD's message line.
class CheatCode final : public CheatElement {
public:
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> grabbableItemDataAsset;
    std::string codePasswordID;
    Engine::Ref<Engine::SceneObject> codeTransform;
    Game::Interaction::IPasswordsProvider* passwordsProvider = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                            // injected

    std::string Name() const override;
    Engine::Vector3 ElementPosition() const override;
    Engine::Task<> DoCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        CheatElement::DeclareFields(f);
        f.Field("grabbableItemDataAsset", &CheatCode::grabbableItemDataAsset);
        f.Field("codePasswordID", &CheatCode::codePasswordID);
        f.Field("codeTransform", &CheatCode::codeTransform);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheatCode::passwordsProvider);
        f.Inject(&CheatCode::canvasRoot);
    }
};

// Stands for the element of the variant a puzzle chose for this game.
class MultipleCheatElement final : public CheatElement {
public:
    Engine::Ref<CheatElementSelector> cheatElementSelector;

    std::string Name() const override;
    Engine::Vector3 ElementPosition() const override;
    // The selected element's cheat, with its reactions; nothing when none is selected.
    Engine::Task<> DoCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        CheatElement::DeclareFields(f);
        f.Field("cheatElementSelector", &MultipleCheatElement::cheatElementSelector);
    }

private:
    ICheatElement* Selected() const;
};

}  // namespace Zundrel::Data::Progression::Cheat
