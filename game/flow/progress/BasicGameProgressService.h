#pragma once

#include "engine/events/Event.h"
#include "game/flow/interface/IGameProgressService.h"

namespace Zundrel::Data::Progression {

// The bound progress service of a game without missions: it only announces each new day.
class BasicGameProgressService final : public IGameProgressService {
public:
    Engine::Event<IGameProgressItem*>& OnStartMission() override { return onStartMission_; }
    Engine::Event<>& OnNewLifeStarts() override { return onNewLifeStarts_; }
    // Not supported: throws std::logic_error.
    IGameProgressItem* CurrentGame() override;
    void InitializeGame(Engine::CancellationToken) override {}
    // Not supported: throws std::logic_error.
    Engine::Task<> OnStartLocation(Game::Scene::Location location, Engine::CancellationToken token) override;
    void OnStartNewDay() override { onNewLifeStarts_.Invoke(); }

private:
    Engine::Event<IGameProgressItem*> onStartMission_;
    Engine::Event<> onNewLifeStarts_;
};

}  // namespace Zundrel::Data::Progression
