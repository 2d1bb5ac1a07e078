/*
 * Ties the HUD's message components to the strings by which a scene can name them, all in the
 * registry the caller passes in. Most go through RegisterInjectableComponent, the container's
 * helper for components that take injections; SubtitleView and CounterTextView go straight to the
 * registry.
 */
#include "ui/hud/HudMessageTypes.h"

#include "engine/di/Container.h"
#include "ui/hud/messages/CounterTextView.h"
#include "ui/hud/messages/GameMessageView.h"
#include "ui/hud/messages/GameNotificationView.h"
#include "ui/hud/messages/MultipleLinesGameMessageView.h"
#include "ui/hud/messages/ShowRecipeMessage.h"
#include "ui/hud/messages/SubtitleView.h"

namespace Zundrel::Views {

void RegisterHudMessageTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<GameMessageView>(registry, "GameMessageView");
    // The string is the key a scene file has to match letter for letter, so it must stay as it is
    // even when the class is renamed.
    RegisterInjectableComponent<GameTextNofificationView>(registry, "GameTextNofificationView");
    RegisterInjectableComponent<SubtitleMessageView>(registry, "SubtitleMessageView");
    RegisterInjectableComponent<GameNotificationView>(registry, "GameNotificationView");
    RegisterInjectableComponent<GameHUDNotificationView>(registry, "GameHUDNotificationView");
    RegisterInjectableComponent<GameHUDNotificationMessageView>(registry, "GameHUDNotificationMessageView");
    RegisterInjectableComponent<MultipleLinesGameMessageView>(registry, "MultipleLinesGameMessageView");
    registry.RegisterComponent<SubtitleView>("SubtitleView");
    registry.RegisterComponent<CounterTextView>("CounterTextView");
    RegisterInjectableComponent<ShowRecipeMessage>(registry, "ShowRecipeMessage");
}

}  // namespace Zundrel::Views
