/*
 * Builds a down-time text from a localised template and a rounded number of seconds, then hands it
 * to the first message view found on the canvas.
 */
#include "game/enemy/body/reactions/DownTimeMessage.h"

#include <cmath>

#include "engine/async/CancellationToken.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/TextReplace.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::IA::Enemy {

std::string WholeSeconds(float seconds) {
    // NaN and the infinities are caught first because llround has no specified result for them.
    // Finite input is rounded: 2.5 gives "3", 59.6 gives "60" and -0.4 gives "0", as an integer
    // carries no negative zero.
    if (!std::isfinite(seconds)) {
        return "0";
    }
    return std::to_string(std::llround(static_cast<double>(seconds)));
}

void ShowDownTimeMessage(Views::ICanvasRoot* canvasRoot, Localization::ILocalizationService* localization,
                         Utils::ICancellationTokenProvider* ctProvider, const std::string& key,
                         float seconds) {
    if (canvasRoot == nullptr) {
        return;
    }
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return;
    }
    // Without a localisation service the key itself becomes the template, so a "{0}" inside it is
    // still replaced.
    const std::string text = localization != nullptr ? localization->GetLocalizedText(key) : key;
    const Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
    view->ShowMessage(Utils::ReplaceAll(text, "{0}", WholeSeconds(seconds)), token, Engine::Color{0, 0, 0, 0})
        .Forget();
}

}  // namespace Zundrel::Game::IA::Enemy
