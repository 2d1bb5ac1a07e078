/*
 * Resolves the message text and passes it to the first game message view on the canvas, returning
 * that view's task as its own. A missing canvas or view gives an already completed task, so a
 * caller that awaits the message simply carries on.
 */
#include "game/interaction/conditions/HudMessage.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Math.h"
#include "foundation/interface/ILocalizationService.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> ShowHudMessage(Views::ICanvasRoot* canvasRoot,
                              Localization::ILocalizationService* localization, const std::string& key,
                              Engine::CancellationToken cancellationToken) {
    if (canvasRoot == nullptr) {
        return Engine::CompletedTask();
    }
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return Engine::CompletedTask();
    }
    // Without a localization service the raw key is shown, so the player still gets a message.
    const std::string text = localization != nullptr ? localization->GetLocalizedText(key) : key;
    // An all-zero colour asks for the view's own colour.
    return view->ShowMessage(text, cancellationToken, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

}  // namespace Zundrel::Game::Interaction
