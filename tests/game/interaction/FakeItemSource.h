#pragma once

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interface/IAppearItemSource.h"

namespace Zundrel::Game::Interaction::Testing {

// An item source that hands out its item each time it is asked, under the token given, and remembers
// the item asset it was given.
class FakeItemSource final : public AppearItemSource, public IAppearItemAssetSource {
public:
    Engine::SceneObject* item = nullptr;
    Engine::CancellationToken token;
    std::shared_ptr<const Scriptables::Items::ItemDataAsset> asset;

    Engine::SceneObject* GetItem() override {
        onSpawnItem_.Invoke(item, token);
        return item;
    }
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken>& OnSpawnItem() override {
        return onSpawnItem_;
    }
    void SetGrabbableItem(std::shared_ptr<const Scriptables::Items::ItemDataAsset> value) override {
        asset = std::move(value);
    }

private:
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken> onSpawnItem_;
};

}  // namespace Zundrel::Game::Interaction::Testing
