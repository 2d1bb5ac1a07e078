#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game {

// The app-wide hub of a game's start, the start of its play and its end; the game loop raises them.
class GameRestarter final : public Engine::Component, public IGameRestarter {
public:
    Engine::Event<>& OnEndGame() override { return onEndGame_; }
    Engine::Event<>& OnStartGame() override { return onStartGame_; }
    Engine::Event<>& OnStartLevel() override { return onStartLevel_; }
    Engine::Event<>& OnEndLevel() override { return onEndLevel_; }
    void EndGame() override { onEndGame_.Invoke(); }
    void StartGame() override { onStartGame_.Invoke(); }
    void StartLevel() override { onStartLevel_.Invoke(); }
    void EndLevel() override { onEndLevel_.Invoke(); }

private:
    Engine::Event<> onEndGame_;
    Engine::Event<> onStartGame_;
    Engine::Event<> onStartLevel_;
    Engine::Event<> onEndLevel_;
};

}  // namespace Zundrel::Game
