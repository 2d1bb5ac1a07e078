#include "game/interaction/reactions/flow/CheckableEventReactions.h"

#include "engine/async/TaskCompletionSource.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> AchieveCheckableEventWithDelayOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (achieveEventJustOnce && achieved_) {
        co_return;
    }
    // Set before the wait, so an interaction during it already ends at once.
    achieved_ = true;
    // The reaction's token is not passed: the delay is not cut short by a cancelled interaction.
    const Engine::Ref<AchieveCheckableEventWithDelayOnInteract> self(this);
    co_await timeAdapter->Delay(Utils::TimeSpan(delay));
    if (self.Get() == nullptr) {
        co_return;  // the level went away during the wait
    }
    checkableEventsProvider->GetCheckableEvent(eventToAchieveOnInteractName)->Achieve();
}

Engine::Task<> AchieveCheckableEventOnInteract::DoOnInteract(Engine::CancellationToken) {
    auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnInteractName);
    if (!achieveEventJustOnce || !event->Achieved()) {
        event->Achieve();
    }
    return Engine::CompletedTask();
}

Engine::Task<> FailCheckableEventOnInteract::DoOnInteract(Engine::CancellationToken) {
    auto event = checkableEventsProvider->GetCheckableEvent(eventToFailOnInteractName);
    if (!failEventJustOnce || event->Achieved()) {
        event->Fail();
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Interaction
