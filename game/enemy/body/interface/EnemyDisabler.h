#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// The switch of an enemy's AI: the orchestrator stops every ability and the behaviour on OnDisableAI and
// starts them again on OnEnableAI. Hits, traps and the timed disable throw it.
class EnemyDisabler : public Engine::Component {
public:
    Engine::Event<>& OnDisableAI() { return onDisableAI_; }
    Engine::Event<>& OnEnableAI() { return onEnableAI_; }
    void DisableAI() { onDisableAI_.Invoke(); }
    void EnableAI() {
        Engine::Log::Info("Enable AI");
        onEnableAI_.Invoke();
    }

private:
    Engine::Event<> onDisableAI_;
    Engine::Event<> onEnableAI_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
