#pragma once

#include "engine/events/Event.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game::Testing {

// The game's event hub for tests: each call raises its event at once, as the game loop's hub does.
class FakeGameRestarter : public IGameRestarter {
public:
    Engine::Event<> onEndGame, onStartGame, onStartLevel, onEndLevel;

    Engine::Event<>& OnEndGame() override { return onEndGame; }
    Engine::Event<>& OnStartGame() override { return onStartGame; }
    Engine::Event<>& OnStartLevel() override { return onStartLevel; }
    Engine::Event<>& OnEndLevel() override { return onEndLevel; }
    void EndGame() override { onEndGame.Invoke(); }
    void StartGame() override { onStartGame.Invoke(); }
    void StartLevel() override { onStartLevel.Invoke(); }
    void EndLevel() override { onEndLevel.Invoke(); }
};

}  // namespace Zundrel::Game::Testing
