/*
 * Fills the type registry with menu screens and widgets, pairing a C++ class with the name it is
 * looked up by; it keeps no state of its own.
 */
#include "ui/menus/MenuScreenTypes.h"

#include "engine/di/Container.h"
#include "ui/menus/endgame/EndGameScreens.h"
#include "ui/menus/lives/LifeViews.h"
#include "ui/menus/pause/PauseUIView.h"
#include "ui/menus/settings/SettingsScreens.h"
#include "ui/menus/transition/SceneTransitionViews.h"

namespace Zundrel::Views {

// The template argument picks the class and the string is its key. The string is what scene files
// carry, so renaming a class must leave the string as it is, or the scenes have to change with it.
// A new screen of these menus needs a line here before a scene can name it.
void RegisterMenuScreenTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    RegisterInjectableComponent<VornSceneTransitionView>(registry, "VornSceneTransitionView");
    RegisterInjectableComponent<SceneTransitionView>(registry, "SceneTransitionView");
    RegisterInjectableComponent<RespawnTransitionView>(registry, "RespawnTransitionView");
    RegisterInjectableComponent<LifeProgressView>(registry, "LifeProgressView");
    RegisterInjectableComponent<LifeWidget>(registry, "LifeWidget");
    RegisterInjectableComponent<GantryLifesWidget>(registry, "GantryLifesWidget");
    RegisterInjectableComponent<GantryLifesIconUpdate>(registry, "GantryLifesIconUpdate");
    RegisterInjectableComponent<GantryLifesAnimation>(registry, "GantryLifesAnimation");

    RegisterInjectableComponent<GameOverUIView>(registry, "GameOverUIView");
    RegisterInjectableComponent<CompleteGameUIView>(registry, "CompleteGameUIView");
    RegisterInjectableComponent<CreditsUIView>(registry, "CreditsUIView");
    RegisterInjectableComponent<AchieveCheckableEventOnShowCreditsView>(
        registry, "AchieveCheckableEventOnShowCreditsView");

    RegisterInjectableComponent<PauseUIView>(registry, "PauseUIView");
    RegisterInjectableComponent<VornPauseUIView>(registry, "VornPauseUIView");

    RegisterInjectableComponent<SettingsUIView>(registry, "SettingsUIView");
    RegisterInjectableComponent<VornSettingsUIView>(registry, "VornSettingsUIView");
    RegisterInjectableComponent<LanguagesUIView>(registry, "LanguagesUIView");
    RegisterInjectableComponent<SelectTrapSkinWidget>(registry, "SelectTrapSkinWidget");
    RegisterInjectableComponent<SelectSkinWidget>(registry, "SelectSkinWidget");
    // The key has to match the scene data letter for letter, spelling included.
    RegisterInjectableComponent<VornActivateResourcesPerformaceWarningText>(
        registry, "VornActivateResourcesPerformaceWarningText");
    // Registered on the registry directly, not through the injectable helper used for the types
    // above. A type that gains injected fields belongs with the helper.
    registry.RegisterComponent<TextPerformaceManager>("TextPerformaceManager");
}

}  // namespace Zundrel::Views
