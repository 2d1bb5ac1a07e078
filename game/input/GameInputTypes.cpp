/*
 * Fills a type registry with the components of the input area, pairing each class with a string
 * name that equals the class name without its namespace. One function does all the work: it
 * registers input actions, on-screen and keyboard views, the look and movement inputs, the two
 * control schemes and the manager and player controllers. Two further registrars receive the same
 * registry for the input-mode views and the cheat components. Nothing is created here; the calls
 * only make the types known.
 */
#include "game/input/GameInputTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/input/actions/InputActions.h"
#include "game/input/cheat/CheatTypes.h"
#include "game/input/joysticks/GameLookInputMobile.h"
#include "game/input/joysticks/KeyboardMouseInputs.h"
#include "game/input/joysticks/TouchJoysticks.h"
#include "game/input/manager/GameInputControllerManager.h"
#include "game/input/manager/GameInputControllerSwitcher.h"
#include "game/input/player/PlayerInputController.h"
#include "game/input/player/PlayerInteractionInputController.h"
#include "game/input/schemes/GameInputControllerMobile.h"
#include "game/input/schemes/GameInputControllerPC.h"
#include "game/input/views/ButtonNotInteractableWhileSecondsOnShow.h"
#include "game/input/views/CheatButtonViews.h"
#include "game/input/views/GameInputButtonView.h"
#include "game/input/views/GameInputKeyboardView.h"
#include "game/input/views/GameInputScreenViews.h"
#include "game/input/views/InputModeViewTypes.h"
#include "game/input/views/ShowOrHideHintButtonOnAchieveCheckableEvent.h"

namespace Zundrel::Game::Input {

// Scene files refer to components by these strings, so renaming a class is harmless only while its
// string stays as it is. A new component of this area needs a line here or in one of the two
// registrars called below.
void RegisterGameInputTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    namespace V = Views::Input;

    // The actions use the plain call because they declare no injections: they get their views from
    // the scheme handed to ChangeControls.
    registry.RegisterComponent<InteractInputAction>("InteractInputAction");
    registry.RegisterComponent<DropItemInputAction>("DropItemInputAction");
    registry.RegisterComponent<CrouchInputAction>("CrouchInputAction");
    registry.RegisterComponent<StandUpInputAction>("StandUpInputAction");
    registry.RegisterComponent<PauseInputAction>("PauseInputAction");
    registry.RegisterComponent<OpenHintsInputAction>("OpenHintsInputAction");
    registry.RegisterComponent<ShootWeaponInputAction>("ShootWeaponInputAction");
    registry.RegisterComponent<LookInputAction>("LookInputAction");
    registry.RegisterComponent<MovementInputAction>("MovementInputAction");

    // The V types live in Zundrel::Views::Input, while unqualified ones belong to
    // Zundrel::Game::Input. The alias keeps the two namespaces ending in Input apart.
    RegisterInjectableComponent<V::GameInputButtonView>(registry, "GameInputButtonView");
    RegisterInjectableComponent<V::GameInputHintButtonView>(registry, "GameInputHintButtonView");
    RegisterInjectableComponent<V::GameInputKeyboardView>(registry, "GameInputKeyboardView");
    RegisterInjectableComponent<V::GameInputScreenView>(registry, "GameInputScreenView");
    RegisterInjectableComponent<V::GameInputKeyboardScreenView>(registry, "GameInputKeyboardScreenView");
    RegisterInjectableComponent<V::GameInputCheatButtonView>(registry, "GameInputCheatButtonView");
    RegisterInjectableComponent<V::GameInputCheatButtonKeyboardView>(registry,
                                                                     "GameInputCheatButtonKeyboardView");
    RegisterInjectableComponent<V::ShowOrHideHintButtonOnAchieveCheckableEvent>(
        registry, "ShowOrHideHintButtonOnAchieveCheckableEvent");
    RegisterInjectableComponent<V::ButtonNotInteractableWhileSecondsOnShow>(
        registry, "ButtonNotInteractableWhileSecondsOnShow");
    V::RegisterInputModeViewTypes(registry);
    // The cheat buttons and their actions are named inside this call, so they must not be listed
    // here a second time.
    V::RegisterCheatTypes(registry);

    RegisterInjectableComponent<V::GameMovementInputMobile>(registry, "GameMovementInputMobile");
    RegisterInjectableComponent<V::GameLookInputMobileJoystick>(registry, "GameLookInputMobileJoystick");
    RegisterInjectableComponent<V::GameLookInputMobile>(registry, "GameLookInputMobile");
    RegisterInjectableComponent<V::GameLookInputPC>(registry, "GameLookInputPC");
    RegisterInjectableComponent<V::GameMovementInputPC>(registry, "GameMovementInputPC");

    RegisterInjectableComponent<V::GameInputControllerMobile>(registry, "GameInputControllerMobile");
    RegisterInjectableComponent<V::GameInputControllerPC>(registry, "GameInputControllerPC");

    // The manager and the switcher go through the plain call, unlike the two player controllers
    // after them. Giving either one injected members means changing its call as well.
    registry.RegisterComponent<GameInputControllerManager>("GameInputControllerManager");
    registry.RegisterComponent<GameInputControllerSwitcher>("GameInputControllerSwitcher");
    RegisterInjectableComponent<PlayerInteractionInputController>(registry,
                                                                  "PlayerInteractionInputController");
    RegisterInjectableComponent<PlayerInputController>(registry, "PlayerInputController");
}

}  // namespace Zundrel::Game::Input
