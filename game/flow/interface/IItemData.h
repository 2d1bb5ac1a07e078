#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/flow/interface/ItemSpawnData.h"

namespace Zundrel::Engine {
class Sprite;
class Template;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Items::Spawn {

// Whether an item exists at all in this game.
class IItemSpawnCondition {
public:
    virtual ~IItemSpawnCondition() = default;
    virtual bool CanSpawn() const = 0;
};

}  // namespace Zundrel::Game::Items::Spawn

namespace Zundrel::Scriptables::Items {

// What screens show of an item or puzzle asset.
class IAssetData {
public:
    virtual ~IAssetData() = default;
    virtual const std::string& Name() const = 0;
    // A localisation key.
    virtual const std::string& Description() const = 0;
    virtual const Engine::Sprite* Icon() const = 0;
    virtual bool HasCheats() const = 0;
    virtual bool HasRequirements() const = 0;
    virtual void HasRequirements(bool value) = 0;
};

// An item of the level; its item name (Name) is its identity everywhere, compared exactly.
class IItemData : public virtual IAssetData {
public:
    virtual int StartItemAmount() const = 0;
    virtual bool DevMode() const = 0;
    virtual void DevMode(bool value) = 0;
    virtual bool CanSpawn() const = 0;
    // True without conditions; otherwise false at the first condition that answers false.
    virtual bool CheckSpawn() const = 0;
    // The development places while DevMode is set, else the normal ones.
    virtual std::vector<Spawn::ItemSpawnLocationData>& Locations() = 0;
    virtual std::vector<const Game::Items::Spawn::IItemSpawnCondition*> Conditions() const = 0;
    // The object copied to make each instance; null when none was set.
    virtual std::shared_ptr<const Engine::Template> Template() const = 0;
    virtual void Initialize() = 0;
    virtual void AddLocation() = 0;
    virtual void RemoveLocation(const Spawn::ItemSpawnLocationData& data) = 0;
};

}  // namespace Zundrel::Scriptables::Items

namespace Zundrel::Scriptables::Puzles {

// A puzzle listed by the hint screens: the items and sub-puzzles it needs and where it lies.
class IPuzleData : public virtual Items::IAssetData {
public:
    virtual const std::vector<Items::IItemData*>& Items() const = 0;
    virtual const std::vector<IPuzleData*>& Puzles() const = 0;
    virtual const std::vector<const Spawn::ISpawnLocationData*>& Locations() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace Zundrel::Scriptables::Puzles
