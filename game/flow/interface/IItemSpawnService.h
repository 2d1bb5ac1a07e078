#pragma once

#include <vector>

namespace Zundrel::Engine {
class SceneObject;
}
namespace Zundrel::Scriptables::Items {
class IItemData;
}

namespace Zundrel::Game::Scene::Spawn {

// Every item the game knows, in the order the game makes and places them.
class IItemSourceService {
public:
    virtual ~IItemSourceService() = default;
    // May hold null entries (slots left empty in the editor).
    virtual const std::vector<Scriptables::Items::IItemData*>& Items() const = 0;
};

// The per-item pools of instances of the current game.
class IItemSpawnService {
public:
    virtual ~IItemSpawnService() = default;
    // Starts new pools under a new items root and makes each item's instances, hidden.
    virtual void Spawn(IItemSourceService& source) = 0;
    // See IItemsFacade::GetGameplayItem; null when the item has no pool in this game.
    virtual Engine::SceneObject* GetItem(const Scriptables::Items::IItemData& item, bool active,
                                         bool includeActive) = 0;
};

}  // namespace Zundrel::Game::Scene::Spawn
