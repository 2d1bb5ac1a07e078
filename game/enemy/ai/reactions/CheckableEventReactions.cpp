#include "game/enemy/ai/reactions/CheckableEventReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zundrel::Game::IA::Enemy {

void ForceEndBehaviourOnCheckableEvent::Bind(CheckableEventBinding::On on) {
    binding_.Bind(checkableEventsProvider, eventToCheckName, on, this,
                  &ForceEndBehaviourOnCheckableEvent::OnNotified);
}

void ForceEndBehaviourOnCheckableEvent::OnNotified() {
    ChangeBehaviourAfterDelay().Forget();
}

// A member coroutine: it never resumes into a destroyed component.
Engine::Task<> ForceEndBehaviourOnCheckableEvent::ChangeBehaviourAfterDelay() {
    if (timeAdapter != nullptr) {
        Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
        co_await timeAdapter->Delay(Utils::TimeSpan(delay), token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    if (BasicAI* enemy = ai.Get()) {
        enemy->ChangeBehaviour(changeToState);
    }
}

void CallEnemyToPositionOnAchieveCheckableEvent::Start() {
    enclosable_ = gameObject().GetComponent<Abilities::IEnclosableEnemy>();
    binding_.Bind(checkableEventsProvider, eventToCheckName, CheckableEventBinding::On::Achieve, this,
                  &CallEnemyToPositionOnAchieveCheckableEvent::OnAchieve);
}

void CallEnemyToPositionOnAchieveCheckableEvent::OnAchieve() {
    Abilities::IEnclosableEnemy* enclosable = enclosable_.Get();
    Engine::SceneObject* spot = OnCallGoToPosition.Get();
    if (enclosable != nullptr && spot != nullptr) {
        enclosable->CallToPosition(spot->transform().position());
    }
}

}  // namespace Zundrel::Game::IA::Enemy
