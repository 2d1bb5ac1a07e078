/*
 * Turns collecting and consuming into checkable events, a sound and a noise. A service that is
 * null is passed over without a log.
 */
#include "game/interaction/reactions/spawn/CollectConsumeReactions.h"

#include "engine/core/Transform.h"

namespace Zundrel::Game::Interaction {

void AchieveEventOnCollect::OnCollect() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    const auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieve);
    // The event's state matters only in once-only mode; otherwise each collection calls Achieve
    // again.
    if (achieveEventJustOnce && event->Achieved()) {
        return;
    }
    event->Achieve();
}

void PlaySoundOnCollect::OnCollect() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
    // Tested apart from the audio provider, so the noise is still made when no sound can be
    // played.
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
}

void AchieveEventOnConsume::DoOnConsume() {
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(achieveEventName)->Achieve();
    }
}

void FailCheckableEventOnConsume::DoOnConsume() {
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(failEventName)->Fail();
    }
}

}  // namespace Zundrel::Game::Interaction
