/*
 * Tells the engine's type registry about the game's components, so that scene files can refer to
 * them by name. RegisterGameTypes is the entry point: it names the layers first, registers three
 * module components itself, and then passes the same registry to one registration function after
 * another, each covering an area of the game. It has to run before a scene that uses these types
 * or layer names is loaded. Nothing is stored here; the results live in the registry and in the
 * engine's layer names.
 */
#include "foundation/composition/GameTypes.h"

#include "engine/core/Layers.h"
#include "engine/di/Container.h"
#include "foundation/checkable_events/CheckableEventsTypes.h"
#include "foundation/cloud/CloudTypes.h"
#include "foundation/composition/GameModule.h"
#include "foundation/composition/UIModule.h"
#include "foundation/csv/CsvTypes.h"
#include "foundation/dev_tools/DevToolTypes.h"
#include "foundation/easter_eggs/EasterEggTypes.h"
#include "foundation/localization/LocalizationTypes.h"
#include "foundation/notifications/NotificationTypes.h"
#include "foundation/persistence/PersistenceTypes.h"
#include "foundation/settings/SettingsTypes.h"
#include "foundation/splash/VideoSplashScreen.h"
#include "foundation/time/TimeTypes.h"
#include "foundation/utils/UtilsTypes.h"
#include "game/audio/music/MusicTypes.h"
#include "game/audio/provider/AudioTypes.h"
#include "game/audio/reactions/SoundReactionTypes.h"
#include "game/audio/zones/AudioZoneTypes.h"
#include "game/cutscenes/CutsceneTypes.h"
#include "game/enemy/ai/behaviours/chase/PatrolAndChaseTypes.h"
#include "game/enemy/ai/behaviours/npc/NPCTypes.h"
#include "game/enemy/ai/behaviours/types/StateBehaviourTypes.h"
#include "game/enemy/ai/characters/CharacterTypes.h"
#include "game/enemy/ai/core/EnemyCoreTypes.h"
#include "game/enemy/ai/interaction/EnemyInteractionTypes.h"
#include "game/enemy/ai/reactions/EnemyReactionTypes.h"
#include "game/enemy/ai/walker/GeometryAbilityTypes.h"
#include "game/enemy/ai/walker/WalkerTypes.h"
#include "game/enemy/ai/zones/ZoneTypes.h"
#include "game/enemy/body/animation/EnemyAnimatorTypes.h"
#include "game/enemy/body/attacks/EnemyBodyLifeTypes.h"
#include "game/enemy/body/capture/CaptureTypes.h"
#include "game/enemy/body/ragdoll/RagdollTypes.h"
#include "game/enemy/body/reactions/EnemyBodyReactionTypes.h"
#include "game/enemy/body/reactions/HitReactionTypes.h"
#include "game/enemy/body/weapons/EnemyWeaponTypes.h"
#include "game/flow/economy/EconomyTypes.h"
#include "game/flow/items/ItemsFacade.h"
#include "game/flow/launcher/GameLauncher.h"
#include "game/flow/loop/GameFlowLoopTypes.h"
#include "game/flow/minigames/MinigamesTypes.h"
#include "game/flow/placement/RandomPlacement.h"
#include "game/flow/pools/Replaceables.h"
#include "game/flow/teleport/TeleportZones.h"
#include "game/hints/CheatTypes.h"
#include "game/hints/HintsTypes.h"
#include "game/input/GameInputTypes.h"
#include "game/interaction/InteractionTypes.h"
#include "game/interaction/enemy/EnemyDoorTypes.h"
#include "game/player/avatar/PlayerTypes.h"
#include "game/player/gadgets/GadgetsTypes.h"
#include "game/player/items/ItemsTypes.h"
#include "game/puzzles/PuzzleSetUpTypes.h"
#include "game/puzzles/codes/CodeTypes.h"
#include "game/puzzles/setups/SetupTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/world/WorldReactionTypes.h"
#include "game/world/noise/NoiseTypes.h"
#include "game/world/volumes/TriggerVolumeTypes.h"
#include "services/ads/AdsTypes.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/crosspromo/CrossPromoTypes.h"
#include "services/emitters/EmitterTypes.h"
#include "ui/framework/UiFrameworkTypes.h"
#include "ui/framework/helpers/UiFrameworkHelpersTypes.h"
#include "ui/hud/ActionButtonTypes.h"
#include "ui/hud/HudMessageTypes.h"
#include "ui/hud/StatusViewTypes.h"
#include "ui/menus/MenuScreenTypes.h"
#include "ui/menus/MenuTypes.h"
#include "ui/menus/buttons/MenuButtonTypes.h"
#include "ui/widgets/WidgetTypes.h"

namespace Zundrel::Composition {

// Ties fixed layer numbers to names: after this call "Items" stands for layer 8 and "Ragdoll" for
// layer 12. Changing a number or a spelling affects whatever refers to the layer by that number or
// name, so the two must be changed together with their users.
void NameGameLayers() {
    Engine::Layers::SetName(8, "Items");
    // A layer of its own beside "Items": an item that is moved from one to the other by name goes
    // from layer 8 to layer 9.
    Engine::Layers::SetName(9, "CameraOverlayItems");
    Engine::Layers::SetName(10, "HUD");
    Engine::Layers::SetName(11, "Walls");
    Engine::Layers::SetName(12, "Ragdoll");
}

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    // Scene files name these layers, and the hands move items between them by name.
    NameGameLayers();
    // Modules are components too, so registering them lets a scene place one on an object and fill
    // in its fields. VornUIModule and UIModule are separate classes from different namespaces and
    // keep separate names in the registry.
    registry.RegisterComponent<Vorn::Code::Modules::GameModule>("GameModule");
    registry.RegisterComponent<Vorn::Code::Modules::VornUIModule>("VornUIModule");
    registry.RegisterComponent<Qennet::Config::UIModule>("UIModule");

    // Each call adds the types of one area, whose list is kept with that area's code. A new
    // component belongs in its area's function; a new area needs an include above and a call here,
    // or the registry does not know its types and scenes cannot use them.
    Utils::RegisterFoundationTimeTypes(registry);
    CheckableEvents::RegisterFoundationCheckableEventsTypes(registry);
    Game::Environment::RegisterFoundationSplashTypes(registry);
    Data::Persistence::RegisterFoundationPersistenceTypes(registry);
    Game::Notifications::RegisterFoundationNotificationsTypes(registry);
    Data::RegisterFoundationSettingsTypes(registry);
    Game::Localization::RegisterFoundationLocalizationTypes(registry);
    Utils::RegisterFoundationUtilsTypes(registry);
    Game::EasterEggs::RegisterFoundationEasterEggTypes(registry);
    Data::RegisterFoundationCsvTypes(registry);
    // Adds the two cloud listeners and the two empty readers. The storage and sign-in bases are
    // abstract and are not registered by it; a provider derived from them needs a registration of
    // its own.
    Data::Persistence::RegisterFoundationCloudTypes(registry);
    Utils::RegisterFoundationDevToolTypes(registry);
    // This function sits inside Zundrel, so Views, Game, Data and the like are found there without
    // a prefix.
    Views::RegisterUiFrameworkTypes(registry);
    Data::Economy::RegisterGameFlowEconomyTypes(registry);
    Game::RegisterGameFlowLauncherTypes(registry);
    Game::RegisterGameFlowLoopTypes(registry);
    Game::RegisterGameFlowMinigamesTypes(registry);
    Game::Scene::Spawn::RegisterGameFlowItemsTypes(registry);
    Game::Spawn::Pooling::RegisterGameFlowPoolsTypes(registry);
    Vorn::Code::Managers::RegisterGameFlowPlacementTypes(registry);
    Game::Environment::RegisterGameFlowTeleportTypes(registry);
    Game::Environment::Noise::RegisterNoiseTypes(registry);
    Game::Environment::RegisterWorldReactionTypes(registry);
    Services::RegisterAdsTypes(registry);
    Services::RegisterCrossPromoTypes(registry);
    // Emitters and analytics keep separate lists, so dropping either call leaves its own types
    // unregistered while the other's still work.
    Services::RegisterAnalyticsEmitterTypes(registry);
    Services::RegisterAnalyticsTypes(registry);
    // Spelled out from Vorn because Game::Hints alone would be looked up in Zundrel::Game, which
    // is a different namespace from Vorn::Game.
    Vorn::Game::Hints::RegisterHintsTypes(registry);
    Game::Environment::RegisterTriggerVolumeTypes(registry);
    Views::RegisterStatusViewTypes(registry);
    Game::Audio::RegisterAudioProviderTypes(registry);
    Views::RegisterHudMessageTypes(registry);
    Views::RegisterUiFrameworkHelpersTypes(registry);
    UI::Widgets::RegisterWidgetTypes(registry);
    Views::RegisterMenuTypes(registry);
    Views::RegisterMenuScreenTypes(registry);
    Views::RegisterMenuButtonTypes(registry);
    Game::Interaction::RegisterGameInteractionTypes(registry);
    Game::Input::RegisterGameInputTypes(registry);
    // The player's components come in three lists, the general one, the gadgets and the items, and
    // a complete player needs all three calls.
    Game::Player::RegisterGamePlayerTypes(registry);
    Game::Player::RegisterGamePlayerGadgetsTypes(registry);
    Game::Player::RegisterGamePlayerItemsTypes(registry);
    Game::Tutorial::RegisterGameTutorialTypes(registry);
    Game::Puzzles::RegisterPuzzleSetUpTypes(registry);
    Game::Puzzles::RegisterRailCartAndSerialSetTypes(registry);
    Game::IA::Enemy::RegisterEnemyLifeAndAttackTypes(registry);
    Game::IA::Enemy::RegisterRagdollTypes(registry);
    Game::IA::Enemy::RegisterHitReactionTypes(registry);
    Game::IA::Capture::RegisterCaptureTypes(registry);
    // Puzzle codes register in the Interaction namespace, the one that also holds the
    // PasswordsProvider bound by GameModule, and not in Puzzles as their folder suggests.
    Game::Interaction::RegisterPuzzleCodeTypes(registry);
    Game::IA::RegisterEnemyCoreTypes(registry);
    Game::Cutscenes::RegisterCutsceneTypes(registry);
    Game::Audio::RegisterMusicTypes(registry);
    Game::Audio::RegisterSoundReactionTypes(registry);
    Game::Audio::RegisterAudioZoneTypes(registry);
    Game::IA::Enemy::Behaviour::RegisterPatrolAndChaseTypes(registry);
    Game::IA::Enemy::Behaviour::RegisterNPCTypes(registry);
    // Enemy-related types are spread over several namespaces, with zones in Game::Scene and
    // characters in Game::Character, so look for a registration by its function name and not by
    // its namespace.
    Game::Scene::RegisterEnemyZoneTypes(registry);
    Game::IA::Enemy::Abilities::RegisterEnemyWalkerTypes(registry);
    Game::Character::RegisterCharacterTypes(registry);
    Game::IA::Enemy::Abilities::RegisterEnemyAnimatorTypes(registry);
    Game::IA::Enemy::RegisterEnemyWeaponTypes(registry);
    Game::IA::Enemy::Behaviour::RegisterStateBehaviourTypes(registry);
    Game::IA::Enemy::Abilities::RegisterGeometryAbilityTypes(registry);
    Game::IA::Enemy::Interaction::RegisterEnemyInteractionTypes(registry);
    Game::IA::Enemy::Interaction::RegisterEnemyDoorTypes(registry);
    Game::IA::Enemy::RegisterEnemyReactionTypes(registry);
    Game::IA::Enemy::RegisterEnemyBodyReactionTypes(registry);
    // No condition surrounds this call, so the types it adds are known wherever the game's types
    // are registered.
    Data::Progression::Cheat::RegisterCheatAndRadarTypes(registry);
    Views::RegisterActionButtonTypes(registry);
}

}  // namespace Zundrel::Composition
