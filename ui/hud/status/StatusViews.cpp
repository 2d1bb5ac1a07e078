/*
 * Status overlays that other code switches on and feeds. The radar setters write straight to their
 * widgets. The stun overlay is a task that shows itself, waits for one of two events and hides
 * again, with showing_ keeping a second run out. The portrait holds no timing of its own and
 * follows the show and hide events of the location banner.
 */
#include "ui/hud/status/StatusViews.h"

#include <cstdio>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "ui/hud/status/ScenarioLocationView.h"

namespace Zundrel::Views {

void RadarView::Start() {
    View::Start();
    HideDistance();
    HideHighIcon();
}

void RadarView::HideDistance() {
    if (Engine::Text* text = textDistance.Get()) {
        text->text.clear();
    }
}

void RadarView::HideHighIcon() {
    if (Engine::Image* arrow = arrowImage.Get()) {
        arrow->SetEnabled(false);
    }
}

void RadarView::SetDistance(float meters) {
    if (Engine::Text* text = textDistance.Get()) {
        char buffer[32];
        // One decimal: 12.34 becomes "12.3m". snprintf cuts off what does not fit in the buffer,
        // so it cannot overrun.
        std::snprintf(buffer, sizeof buffer, "%.1fm", static_cast<double>(meters));
        text->text = buffer;
    }
}

void RadarView::SetElementName(const std::string& elementName) {
    if (Engine::Text* text = textElementName.Get()) {
        // Without the service the key itself is shown.
        text->text =
            localizationService != nullptr ? localizationService->GetLocalizedText(elementName) : elementName;
    }
}

void RadarView::SetUpIcon() {
    if (Engine::Image* arrow = arrowImage.Get()) {
        arrow->SetSprite(upArrow);
        arrow->SetEnabled(true);
    }
}

void RadarView::SetDownIcon() {
    if (Engine::Image* arrow = arrowImage.Get()) {
        arrow->SetSprite(downArrow);
        arrow->SetEnabled(true);
    }
}

Engine::Task<> StunPlayer2DEffectView::Show(Engine::CancellationToken cancellationToken) {
    // A second caller does not wait for the overlay that is up; its task is already complete.
    if (showing_) {
        return Engine::CompletedTask();
    }
    return ShowUntilFree(std::move(cancellationToken));
}

Engine::Task<> StunPlayer2DEffectView::ShowUntilFree(Engine::CancellationToken cancellationToken) {
    showing_ = true;
    const Engine::Ref<StunPlayer2DEffectView> self(this);
    // Both handlers complete this one source. Whichever event comes first ends the wait, and
    // TrySetResult makes the later one harmless.
    Engine::TaskCompletionSource<bool> free;
    Engine::EventHandle brokeFree;
    Engine::EventHandle levelStarted;
    if (View* catched = gameInputCatchedView.Get()) {
        // Attached before the overlay shows, so breaking free while it is still appearing is not
        // missed: the wait below then ends at once.
        brokeFree = catched->OnHide().Add([free]() mutable { free.TrySetResult(true); });
    }
    if (gameRestarter != nullptr) {
        levelStarted = gameRestarter->OnStartLevel().Add([free]() mutable { free.TrySetResult(true); });
    }
    RandomizeImages();
    co_await View::Show(cancellationToken);
    co_await free.GetTask().Completion();
    // The overlay may have been destroyed during the wait, and then neither its members nor its
    // handles can be used.
    if (!self) {
        co_return;
    }
    // Looked up again, as the view may have gone since the handler was added.
    if (View* catched = gameInputCatchedView.Get()) {
        catched->OnHide().Remove(brokeFree);
    }
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(levelStarted);
    }
    co_await Hide(cancellationToken);
    if (self) {
        // Cleared only after hiding has finished, so a new Show during the hiding is still turned
        // away.
        showing_ = false;
    }
}

void StunPlayer2DEffectView::RandomizeImages() {
    for (const Engine::Ref<Engine::Image>& piece : images) {
        if (Engine::Image* image = piece.Get()) {
            // Only the look of the overlay: the ambient source leaves the game's draws as they were.
            image->gameObject().SetActive(Engine::Random::AmbientRange(0.0f, 1.0f) > 0.3f);
        }
    }
}

Engine::Task<> ThroughtImagePlayerVisionView::Show(std::shared_ptr<const Engine::Sprite> sprite,
                                                   Engine::CancellationToken cancellationToken) {
    // With no sprite the image keeps the one it had and the view still shows.
    if (sprite != nullptr) {
        if (Engine::Image* target = image.Get()) {
            target->SetSprite(std::move(sprite));
        }
    }
    return View::Show(std::move(cancellationToken));
}

void CurrentCharacterView::Start() {
    ImageSwapperView::Start();
    if (ScenarioLocationView* banner = scenarioLocationView.Get()) {
        shownHandle_ = banner->OnShow().Add([this] { ShowCurrentCharacter(); });
        hiddenHandle_ = banner->OnHide().Add([this] { HideCurrentCharacter(); });
    }
}

void CurrentCharacterView::OnDestroy() {
    // The banner can be destroyed before the portrait, in which case there is nothing to detach
    // from.
    if (ScenarioLocationView* banner = scenarioLocationView.Get()) {
        banner->OnShow().Remove(shownHandle_);
        banner->OnHide().Remove(hiddenHandle_);
    }
    ImageSwapperView::OnDestroy();
}

void CurrentCharacterView::ShowCurrentCharacter() {
    // Avoids starting the show again when the portrait is already up.
    if (!Visible()) {
        View::Show(ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{}).Forget();
    }
}

void CurrentCharacterView::HideCurrentCharacter() {
    Hide(ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{}).Forget();
}

}  // namespace Zundrel::Views
