#include "game/interaction/reactions/cutscenes/PlayCutsceneOnEndHidding.h"

#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/cutscenes/interface/ICutsceneManager.h"

namespace Zundrel::Game::Interaction {

void PlayCutsceneOnEndHidding::Start() {
    if (HideOnEnterPlace* place = hideOnEnterPlace.Get()) {
        place->OnEndHidding().Add(this, &PlayCutsceneOnEndHidding::OnEndHidding);
        subscribed_ = place;
    }
}

void PlayCutsceneOnEndHidding::OnDestroy() {
    Unsubscribe();
}

void PlayCutsceneOnEndHidding::Unsubscribe() {
    if (HideOnEnterPlace* place = subscribed_.Get()) {
        place->OnEndHidding().Remove(this, &PlayCutsceneOnEndHidding::OnEndHidding);
    }
    subscribed_ = nullptr;
}

void PlayCutsceneOnEndHidding::OnEndHidding() {
    PlayCutscene().Forget();
}

Engine::Task<> PlayCutsceneOnEndHidding::PlayCutscene() {
    co_await cutsceneManager->PlayCutscene(cutsceneName, 0.0f, false, true, ctProvider->GetToken());
    // Only after the first play has ended: ends of hiding during it each start a play of their own.
    if (!repeatEachTime) {
        Unsubscribe();
    }
}

}  // namespace Zundrel::Game::Interaction
