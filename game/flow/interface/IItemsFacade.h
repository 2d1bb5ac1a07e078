#pragma once

#include <string>

namespace Zundrel::Engine {
class SceneObject;
}
namespace Zundrel::Scriptables::Items {
class IItemData;
}

namespace Zundrel::Game::Scene::Spawn {

// Lays the items of a level out at the start of each game and hands out their live instances.
class IItemsFacade {
public:
    virtual ~IItemsFacade() = default;

    // Makes each item's instances for a new game and lays one of each out at a random recorded place.
    virtual void OnStartGame() = 0;
    // The item data of that name (exact, case-sensitive), or null.
    virtual Scriptables::Items::IItemData* GetItem(const std::string& itemName) = 0;
    // A live instance of the item: with includeActive the first instance, handed out or not, else the
    // first free one (a new one when none is free). With activated a free instance is shown and
    // handed out; otherwise it stays as it was. Null for an unknown name or before the first game.
    virtual Engine::SceneObject* GetGameplayItem(const std::string& itemName, bool activated,
                                                 bool includeActive) = 0;
};

}  // namespace Zundrel::Game::Scene::Spawn
