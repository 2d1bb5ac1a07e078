#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"

namespace Zundrel::Game::Interaction {
class IGrabbable;
}

namespace Zundrel::Data::Progression::Cheat {

// Where a cheat item is to be found, for the radars.
class ICheatItemPositionProvider {
public:
    virtual ~ICheatItemPositionProvider() = default;
    virtual Engine::Vector3 GetItemPosition(Game::Interaction::IGrabbable* item) = 0;
};

// The item's own position (the origin for no item).
class CheatItemPositionProvider : public Engine::Component, public ICheatItemPositionProvider {
public:
    Engine::Vector3 GetItemPosition(Game::Interaction::IGrabbable* item) override;

protected:
    static bool IsActive(Game::Interaction::IGrabbable* item);
    static Engine::Vector3 PositionOf(Game::Interaction::IGrabbable* item);
};

// While the item is off, a fixed place stands for it.
class CheatItemPositionAltTransformProvider final : public CheatItemPositionProvider {
public:
    Engine::Ref<Engine::SceneObject> elementTransformIfNotActive;

    Engine::Vector3 GetItemPosition(Game::Interaction::IGrabbable* item) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("elementTransformIfNotActive",
                &CheatItemPositionAltTransformProvider::elementTransformIfNotActive);
    }
};

// While the item is off, another item's instance stands for it.
class CheatItemPositionAltAssetProvider final : public CheatItemPositionProvider {
public:
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> altItemDataAsset;
    Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected

    Engine::Vector3 GetItemPosition(Game::Interaction::IGrabbable* item) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("altItemDataAsset", &CheatItemPositionAltAssetProvider::altItemDataAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheatItemPositionAltAssetProvider::itemsFacade);
    }
};

// Until a checkable event is achieved, a fixed place stands for the item.
class CheatItemPositionAltTransformIfCheckableEventProvider final : public CheatItemPositionProvider {
public:
    Engine::Ref<Engine::SceneObject> elementTransformIfEventNotAchieved;
    std::string checkableEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    Engine::Vector3 GetItemPosition(Game::Interaction::IGrabbable* item) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("elementTransformIfEventNotAchieved",
                &CheatItemPositionAltTransformIfCheckableEventProvider::elementTransformIfEventNotAchieved);
        f.Field("checkableEventName",
                &CheatItemPositionAltTransformIfCheckableEventProvider::checkableEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheatItemPositionAltTransformIfCheckableEventProvider::checkableEventsProvider);
    }
};

// While the item is off, the interactable a provider picks stands for it.
class CheatItemPositionAltTransformProviderFromInteractableProvider final : public CheatItemPositionProvider {
public:
    // The object carrying the interactable provider.
    Engine::Ref<Engine::SceneObject> interactableProvider;

    Engine::Vector3 GetItemPosition(Game::Interaction::IGrabbable* item) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableProvider",
                &CheatItemPositionAltTransformProviderFromInteractableProvider::interactableProvider);
    }
};

}  // namespace Zundrel::Data::Progression::Cheat
