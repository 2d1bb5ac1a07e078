#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/flow/interface/IPoolService.h"
#include "game/interaction/interface/ICollectable.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction::Collectables {

// A pick-up of the level. Collecting raises its event, may hand it back to its pool, and runs the
// IOnCollect reactions of its object; nothing happens while the player may not move.
class Collectable : public Engine::Component, public ICollectable {
public:
    std::string collectableID;
    // The name its template is found by, and the pool it comes from.
    std::string collectableName;
    bool recycleOnCollect = false;
    int amount = 0;
    Player::IPlayer* player = nullptr;                    // injected
    Spawn::Pooling::IPoolService* poolService = nullptr;  // injected when the level has pools

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("collectableID", &Collectable::collectableID);
        f.Field("collectableName", &Collectable::collectableName);
        f.Field("recycleOnCollect", &Collectable::recycleOnCollect);
        f.Field("amount", &Collectable::amount);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Collectable::player);
        f.InjectOptional(&Collectable::poolService);
    }

    Engine::SceneObject& GameObject() const override { return gameObject(); }
    const std::string& CollectableName() const override { return collectableName; }
    const std::string& CollectableID() const override { return collectableID; }
    int Amount() const override { return amount; }
    Engine::Transform& Transform() const override { return transform(); }
    Engine::Event<ICollectable*>& OnCollect() override { return onCollect_; }
    void Collect() override;
    void SetAmount(int value) override { amount = value; }

protected:
    Collectable() = default;

private:
    Engine::Event<ICollectable*> onCollect_;
};

class CollectableExp final : public Collectable, public ICollectableExp {};
class CollectablePrize final : public Collectable, public ICollectablePrize {};
class CollectablePuzzle final : public Collectable, public ICollectablePuzzle {};

}  // namespace Zundrel::Game::Interaction::Collectables
