/*
 * Binds the components of the code puzzles to string names in the type registry, through one
 * function that takes the registry and keeps no state of its own. Two calls do the work:
 * RegisterInjectableComponent for types that take services by injection, and the registry's own
 * RegisterComponent for the rest. The groups follow a code through the level, from its generation
 * over the clues that show it to the entries that check it and the types named after the events of
 * an entry.
 */
#include "game/puzzles/codes/CodeTypes.h"

#include "engine/di/Container.h"
#include "game/puzzles/codes/CodeConfigurators.h"
#include "game/puzzles/codes/CodeEntryReactions.h"
#include "game/puzzles/codes/CodePasswordGenerators.h"
#include "game/puzzles/codes/CodeScreen.h"
#include "game/puzzles/codes/DigitStorers.h"
#include "game/puzzles/codes/EnterCodeView.h"
#include "game/puzzles/codes/PasswordShowers.h"
#include "game/puzzles/interface/ShowDeviceKeyboardOnInteract.h"

namespace Zundrel::Game::Interaction {

// Each string repeats the class name without its namespace. A new type needs its own line here,
// and a renamed class has to keep its string wherever existing data refers to it by that name.
void RegisterPuzzleCodeTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // Which call a type takes depends on its injections. CheckPasswordFromDigitStorersOnInteract,
    // for example, lists passwordsProvider in DeclareInjections and goes through this one;
    // SetCodeCharacterValueOnInteract has only fields and goes through the registry. A type that
    // gains its first injection has to change calls, since its injected pointers start as nullptr.
    RegisterInjectableComponent<CodePasswordGeneratorBasic>(registry, "CodePasswordGeneratorBasic");
    RegisterInjectableComponent<CodePasswordGenerator>(registry, "CodePasswordGenerator");
    RegisterInjectableComponent<CodePasswordGeneratorDifficultyAdaptable>(
        registry, "CodePasswordGeneratorDifficultyAdaptable");
    RegisterInjectableComponent<CharactersPasswordGenerator>(registry, "CharactersPasswordGenerator");
    registry.RegisterComponent<GenerateCodePasswordOnGameTimerBegin>("GenerateCodePasswordOnGameTimerBegin");

    // The two displays get the code as an argument and need no service, so they register plainly.
    // The components that fetch a code by its passwordID need the provider and therefore
    // injection.
    registry.RegisterComponent<MeshesPasswordShower>("MeshesPasswordShower");
    registry.RegisterComponent<SceneObjectsPasswordShower>("SceneObjectsPasswordShower");
    RegisterInjectableComponent<ShowPasswordOnStart>(registry, "ShowPasswordOnStart");
    // Plain, unlike its neighbours, because the code arrives with the generator's event and is not
    // looked up in the provider.
    registry.RegisterComponent<ShowPasswordOnGenerate>("ShowPasswordOnGenerate");
    RegisterInjectableComponent<ShowPasswordOnInteract>(registry, "ShowPasswordOnInteract");
    RegisterInjectableComponent<ShowPasswordByTextMeshesOnInteract>(registry,
                                                                    "ShowPasswordByTextMeshesOnInteract");
    RegisterInjectableComponent<ShowTextPasswordOnInteract>(registry, "ShowTextPasswordOnInteract");
    // The qualifier is needed to name the class from this namespace but is not part of the string,
    // so two classes with the same short name in different namespaces would claim the same string.
    RegisterInjectableComponent<Puzzles::MuseumNumbersConfigurator>(registry, "MuseumNumbersConfigurator");
    RegisterInjectableComponent<Puzzles::OfficesCodePanelConfigurator>(registry,
                                                                       "OfficesCodePanelConfigurator");
    RegisterInjectableComponent<Puzzles::UpdateSpriteFromPassword>(registry, "UpdateSpriteFromPassword");
    registry.RegisterComponent<Fingerprint>("Fingerprint");

    // The wheels know nothing of the screen: EnterCodeView holds references to them and listens to
    // their OnInput, which is why a wheel needs no injection.
    registry.RegisterComponent<Puzzles::KeyCodeInput>("KeyCodeInput");
    RegisterInjectableComponent<Puzzles::EnterCodeView>(registry, "EnterCodeView");

    registry.RegisterComponent<CodeScreen>("CodeScreen");
    registry.RegisterComponent<AddCaracterToCodeScreenOnInteract>("AddCaracterToCodeScreenOnInteract");
    registry.RegisterComponent<ClearCodeScreenOnInteract>("ClearCodeScreenOnInteract");
    registry.RegisterComponent<EnterCodeScreenOnInteract>("EnterCodeScreenOnInteract");
    RegisterInjectableComponent<AchieveCheckableEventOnEnterScreenCode>(
        registry, "AchieveCheckableEventOnEnterScreenCode");
    RegisterInjectableComponent<Environment::PlaySoundOnEnterWrongScreenCode>(
        registry, "PlaySoundOnEnterWrongScreenCode");
    RegisterInjectableComponent<Vorn::Game::Puzzles::PlaySoundOnEnterWrongScreenCodeWithChances>(
        registry, "PlaySoundOnEnterWrongScreenCodeWithChances");

    // These three work as a chain: an interaction puts a character into a storer, and the check
    // reads the storers as one code. Only the check asks the provider, so only it is injected.
    registry.RegisterComponent<PasswordCharacterDigitStorer>("PasswordCharacterDigitStorer");
    registry.RegisterComponent<SetCodeCharacterValueOnInteract>("SetCodeCharacterValueOnInteract");
    RegisterInjectableComponent<CheckPasswordFromDigitStorersOnInteract>(
        registry, "CheckPasswordFromDigitStorersOnInteract");
    // Takes two services, the provider for the code and the time adapter for the pause before a
    // reset.
    RegisterInjectableComponent<ShowPasswordInputByCheckers>(registry, "ShowPasswordInputByCheckers");
    registry.RegisterComponent<ShowDeviceKeyboardOnInteract>("ShowDeviceKeyboardOnInteract");

    // From here the two calls alternate within a group, so choose by the type and not by its
    // neighbours: AddScoreOnPasswordEntered is plain, CopyObjectOnPasswordEntered is injected.
    registry.RegisterComponent<AddScoreOnPasswordEntered>("AddScoreOnPasswordEntered");
    registry.RegisterComponent<AddSpeedOnPasswordEntered>("AddSpeedOnPasswordEntered");
    RegisterInjectableComponent<CopyObjectOnPasswordEntered>(registry, "CopyObjectOnPasswordEntered");
    registry.RegisterComponent<GenerateCodePasswordOnPasswordEntered>(
        "GenerateCodePasswordOnPasswordEntered");
    registry.RegisterComponent<HideMeshesOnPasswordEntered>("HideMeshesOnPasswordEntered");
    RegisterInjectableComponent<InteractOnPasswordEntered>(registry, "InteractOnPasswordEntered");
    registry.RegisterComponent<LevelUpSpeedOnPasswordEntered>("LevelUpSpeedOnPasswordEntered");
    RegisterInjectableComponent<PlaySoundOnPasswordEntered>(registry, "PlaySoundOnPasswordEntered");
    registry.RegisterComponent<SetSpeedOnPasswordEntered>("SetSpeedOnPasswordEntered");
    RegisterInjectableComponent<DisableInteractableForSecondsOnDigitEntered>(
        registry, "DisableInteractableForSecondsOnDigitEntered");
    registry.RegisterComponent<PauseMovementControllerOnDigitEntered>(
        "PauseMovementControllerOnDigitEntered");
    registry.RegisterComponent<AddSpeedOnDigitEnteredRight>("AddSpeedOnDigitEnteredRight");
    RegisterInjectableComponent<PlaySoundOnDigitEnteredRight>(registry, "PlaySoundOnDigitEnteredRight");
    registry.RegisterComponent<CopyNObjectsByDifficultOnDigitEnterWrong>(
        "CopyNObjectsByDifficultOnDigitEnterWrong");
    RegisterInjectableComponent<PlaySoundOnDigitEnteredWrong>(registry, "PlaySoundOnDigitEnteredWrong");
    registry.RegisterComponent<SetSpeedOnDigitEnteredWrong>("SetSpeedOnDigitEnteredWrong");
    registry.RegisterComponent<SetSpeedToLevelOnDigitEnteredWrong>("SetSpeedToLevelOnDigitEnteredWrong");
    RegisterInjectableComponent<ShowMessageOnConditionMet>(registry, "ShowMessageOnConditionMet");
}

}  // namespace Zundrel::Game::Interaction
