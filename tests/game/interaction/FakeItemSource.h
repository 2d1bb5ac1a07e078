#pragma once

#include "engine/core/SceneObject.h"
#include "game/interaction/interface/IAppearItemSource.h"

namespace Zundrel::Game::Interaction::Testing {

// An item source that hands out its item each time it is asked, under the token given.
class FakeItemSource final : public AppearItemSource {
public:
    Engine::SceneObject* item = nullptr;
    Engine::CancellationToken token;

    Engine::SceneObject* GetItem() override {
        onSpawnItem_.Invoke(item, token);
        return item;
    }
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken>& OnSpawnItem() override {
        return onSpawnItem_;
    }

private:
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken> onSpawnItem_;
};

}  // namespace Zundrel::Game::Interaction::Testing
