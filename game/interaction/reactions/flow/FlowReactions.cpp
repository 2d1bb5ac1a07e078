/*
 * Carries out the reactions that steer a level, each resolving its scene references at the moment
 * of the interaction. A reference that resolves to nothing is logged through MissingField and the
 * reaction ends normally. Reactions that last as long as their target either await its task or
 * hand that task back, while the others finish at once.
 */
#include "game/interaction/reactions/flow/FlowReactions.h"

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/SettingsKeys.h"
#include "game/flow/interface/IMiniGame.h"
#include "ui/framework/interface/IPopupAcceptMessageView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game::Interaction {

namespace {

// Reads the reaction's object for its name, so after a wait it may be called only once the
// component is known to be alive.
void MissingField(const Engine::Component& reaction, const char* type, const char* field) {
    Engine::Log::Error(std::string(type) + " on '" + reaction.gameObject().name + "': field '" + field +
                       "' is empty; nothing happens");
}

}  // namespace

Engine::Task<> BeginCharacterBehaviourWithDelayOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (done_ && doJustOnce) {
        co_return;
    }
    // Set before the wait, so with doJustOnce a second interaction during the delay ends at once.
    // It also stays set when the behaviour turns out to be missing.
    done_ = true;
    const Engine::Ref<BeginCharacterBehaviourWithDelayOnInteract> self(this);
    // Seconds become whole milliseconds, with any fraction cut off: 1.5 gives 1500. The token is
    // the provider's, so cancelling the interaction does not cut the delay short.
    co_await timeAdapter->Delay(static_cast<int>(secondsDelay * 1000.0f), ctProvider->GetToken());
    // The component may have been destroyed during the delay; no member may be touched before this
    // check.
    if (self.Get() == nullptr) {
        co_return;
    }
    if (Character::CharacterBehaviour* behaviour = characterBehaviour.Get()) {
        behaviour->BeginBehaviour();
    } else {
        MissingField(*this, "BeginCharacterBehaviourWithDelayOnInteract", "characterBehaviour");
    }
}

Engine::Task<> InitGameTimerOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    Timer::GameTimer* timer = gameTimer.Get();
    Utils::ByDifficultyFloatProvider* seconds = timerSeconds.Get();
    if (timer == nullptr || seconds == nullptr) {
        // With both fields empty, only gameTimer is named in the log.
        MissingField(*this, "InitGameTimerOnInteract", timer == nullptr ? "gameTimer" : "timerSeconds");
        return Engine::CompletedTask();
    }
    return timer->InitTimer(seconds->GetData(), cancellationToken);
}

Engine::Task<> CancelGameTimerOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (Timer::GameTimer* timer = gameTimer.Get()) {
        timer->StopTimer();
    } else {
        MissingField(*this, "CancelGameTimerOnInteract", "gameTimer");
    }
    return Engine::CompletedTask();
}

Engine::Task<> PlayMiniGameOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    Engine::SceneObject* object = miniGame.Get();
    // An object without an IMiniGame is reported in the same way as an empty reference.
    IMiniGame* game = object != nullptr ? object->GetComponent<IMiniGame>() : nullptr;
    if (game == nullptr) {
        MissingField(*this, "PlayMiniGameOnInteract", "miniGame");
        co_return;
    }
    co_await game->PlayGameSequence(cancellationToken);
}

Engine::Task<> PlayControlsTutorialOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    Engine::SceneObject* object = controlsTutorial.Get();
    IGame* step = object != nullptr ? object->GetComponent<IGame>() : nullptr;
    if (step == nullptr) {
        MissingField(*this, "PlayControlsTutorialOnInteract", "controlsTutorial");
        co_return;
    }
    co_await step->PlayGameSequence(cancellationToken);
}

Engine::Task<> UnlockTrapSkinOnInteract::DoOnInteract(Engine::CancellationToken) {
    saveLoadService->SaveService().SaveBoolProperty(Zundrel::Data::SettingsKeys::kTrapSkinUnlocked, true);
    settings->SetTrapSkinUnlocked(true);
    auto* popup = UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IPopupAcceptMessageView>(
        canvasRoot->GameViews());
    // Without such a view only the message is skipped; the unlock is already saved and set.
    if (popup != nullptr) {
        const std::optional<std::vector<std::string>> keys =
            std::vector<std::string>{kSkinUnlockedMessageKey};
        popup->ShowAndWaitToAccept(keys, ctProvider->GetToken()).Forget();
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Interaction
