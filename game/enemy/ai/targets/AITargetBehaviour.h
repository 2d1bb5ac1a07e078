#pragma once

#include "game/enemy/ai/targets/TargetBehaviour.h"

namespace Zundrel::Game::IA {

// The target of a character that enemies hunt: alive from its start, not alive from a catch until the
// catch is finished.
class AITargetBehaviour : public TargetBehaviour {
public:
    Engine::Event<>& OnBeCatched() override { return onBeCatched_; }
    Engine::Event<>& OnBeHit() { return onBeHit_; }

    void Start() override { alive_ = true; }
    bool Alive() const override { return alive_; }
    void SetAlive(bool value) override { alive_ = value; }
    bool CanBeCatched(Engine::Transform& feet, Engine::Transform& eyes, Engine::Transform& catcher,
                      uint32_t layersToCheck) override;
    void OnCatch(Engine::Transform& t) override;
    void OnHit() override { onBeHit_.Invoke(); }
    void FinishCatch() override { alive_ = true; }

private:
    Engine::Event<> onBeCatched_;
    Engine::Event<> onBeHit_;
    bool alive_ = false;
};

}  // namespace Zundrel::Game::IA
