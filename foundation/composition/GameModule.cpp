/*
 * Fills the container with the bindings from which the game resolves its shared services.
 * InstallBindings works in two ways: BindTemplate ties an interface to a template chosen in the
 * editor, while Bind, To and AsSingle tie an interface to a class named in the code. Users ask for
 * the interface, so an implementation is swapped by changing a template field or a To line, not by
 * touching its users. The editor fields it reads are declared in GameModule.h and must be filled
 * in before it runs.
 */
#include "foundation/composition/GameModule.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "foundation/composition/FactoryDI.h"
#include "foundation/composition/TemplateBinding.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISaveLoadService.h"
#include "foundation/interface/ISpriteProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/pause/PauseViewController.h"
#include "foundation/scenes/SceneLoaderService.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/VornExtraExtraSettings.h"
#include "foundation/time/MainCancellationTokenProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/IMusicController.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/enemy/ai/interface/ILocationsManager.h"
#include "game/enemy/ai/interface/IZonesDataProvider.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/IPoolService.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/ITeleportZonesController.h"
#include "game/flow/progress/BasicGameProgressService.h"
#include "game/hints/interface/IHintsMediator.h"
#include "game/hints/interface/IHintsService.h"
#include "game/hints/interface/IRouteHintsManager.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interface/ICollectablesFactory.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerChaseDetector.h"
#include "game/puzzles/codes/PasswordsProvider.h"
#include "game/world/interface/INoiseManager.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"
#include "services/interface/ICrossPromoService.h"
#include "services/interface/IInAppReviewManager.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Vorn::Code::Modules {

namespace {

namespace Engine = Zundrel::Engine;
namespace Events = Zundrel::CheckableEvents;
using Zundrel::Composition::BindTemplate;

}  // namespace

void GameModule::InstallBindings(Engine::Container& c) {
    // Says which installer a binding comes from: on an object named "Boot" it reads "GameModule on
    // 'Boot'". Every BindTemplate call below passes it along with the field and interface names.
    const std::string self = "GameModule on '" + gameObject().name + "'";

    // The quoted field name is the one DeclareFields registers for the same member, and the quoted
    // type is the template argument without its namespaces. The compiler checks neither text, so a
    // renamed field or interface needs its string changed by hand.
    BindTemplate<Zundrel::Data::ISaveLoadService>(c, saveLoadService, self, "saveLoadService",
                                                  "ISaveLoadService");
    BindTemplate<Zundrel::Game::Player::IPlayer>(c, player, self, "player", "IPlayer");
    BindTemplate<Zundrel::Game::Localization::ILocalizationService>(
        c, localizationService, self, "localizationService", "ILocalizationService");
    BindTemplate<Zundrel::Game::Audio::IAudioProvider>(c, audioProvider, self, "audioProvider",
                                                       "IAudioProvider");
    BindTemplate<Zundrel::Game::Audio::IMusicController>(c, musicController, self, "musicController",
                                                         "IMusicController");
    BindTemplate<Zundrel::Game::Scene::Spawn::IItemsFacade>(c, itemsService, self, "itemsService",
                                                            "IItemsFacade");
    // Made at once: its start initialises the hint catalogue and loads the unlock record for the run.
    BindTemplate<Vorn::Game::Hints::IHintsMediator>(c, hintsMediator, self, "hintsMediator", "IHintsMediator",
                                                    true, true);
    BindTemplate<Zundrel::Game::Input::IGameInputControllerManager>(
        c, gameInputControllerManager, self, "gameInputControllerManager", "IGameInputControllerManager");
    BindTemplate<Zundrel::Game::IA::IZonesDataProvider>(c, zonesDataProvider, self, "zonesDataProvider",
                                                        "IZonesDataProvider");
    BindTemplate<Zundrel::Game::IA::ILocationsManager>(c, locationsManager, self, "locationsManager",
                                                       "ILocationsManager");
    BindTemplate<Zundrel::Game::Environment::Noise::INoiseManager>(c, noiseManager, self, "noiseManager",
                                                                   "INoiseManager");
    BindTemplate<Zundrel::Game::IGameRestarter>(c, gameRestarter, self, "gameRestarter", "IGameRestarter");
    BindTemplate<Zundrel::Game::IRouteManager>(c, routeManager, self, "routeManager", "IRouteManager");
    BindTemplate<Vorn::Game::Hints::Routes::IRouteHintsManager>(c, routeHintsManager, self,
                                                                "routeHintsManager", "IRouteHintsManager");
    BindTemplate<Zundrel::Game::Data::Sprites::ISpriteProvider>(c, spriteProvider, self, "spriteProvider",
                                                                "ISpriteProvider");
    // The trailing true goes with the fields GameModule.h marks optional: poolService,
    // collectablesFactory, hintsService and hintsMediator. A new optional field needs this flag as
    // well as the note in the header. The mediator's second true is the one that makes it at once.
    BindTemplate<Zundrel::Game::Spawn::Pooling::IPoolService>(c, poolService, self, "poolService",
                                                              "IPoolService", true);
    BindTemplate<Zundrel::Game::Interaction::Collectables::ICollectablesFactory>(
        c, collectablesFactory, self, "collectablesFactory", "ICollectablesFactory", true);
    // A plain class among the templates: game progress has no editor field, so a scene cannot swap
    // it and a different implementation means editing this binding.
    c.Bind<Zundrel::Data::Progression::IGameProgressService>()
        .To<Zundrel::Data::Progression::BasicGameProgressService>()
        .AsSingle();
    BindTemplate<Vorn::Game::Hints::IHintsService>(c, hintsService, self, "hintsService", "IHintsService",
                                                   true);
    BindTemplate<Zundrel::Services::IInAppReviewManager>(c, inAppReviewManager, self, "inAppReviewManager",
                                                         "IInAppReviewManager");
    BindTemplate<Zundrel::Utils::ITimeAdapter>(c, timeAdapter, self, "timeAdapter", "ITimeAdapter");
    BindTemplate<Zundrel::Services::IAnalyticsService>(c, analyticsService, self, "analyticsService",
                                                       "IAnalyticsService");
    // The field name speaks of chase audio, yet the template is bound as IPlayerChaseDetector, so
    // a replacement has to supply that interface whether or not it plays a sound.
    BindTemplate<Zundrel::Game::Player::IPlayerChaseDetector>(c, chaseAudioBehaviour, self,
                                                              "chaseAudioBehaviour", "IPlayerChaseDetector");
    BindTemplate<Zundrel::Game::Player::IItemsInteractorPreview>(
        c, itemsInteractorPreview, self, "itemsInteractorPreview", "IItemsInteractorPreview");
    BindTemplate<Zundrel::Game::Environment::ITeleportZonesController>(
        c, teleportZonesController, self, "teleportZonesController", "ITeleportZonesController");
    BindTemplate<Zundrel::Game::Cutscenes::ICutsceneManager>(c, cutsceneManager, self, "cutsceneManager",
                                                             "ICutsceneManager");

    // From here to the ads binding the classes are named in code and need no template. AsSingle
    // gives everyone who injects the interface the same instance, so state kept in one of these
    // classes is shared by all its users.
    c.Bind<Zundrel::SceneManagement::ISceneLoaderService>()
        .To<Zundrel::SceneManagement::SceneLoaderService>()
        .AsSingle();
    // The two settings interfaces lead to two separate objects: code that needs the extra settings
    // must inject IVornExtraSettings, as ISettings resolves to VornSettings.
    c.Bind<Zundrel::Data::ISettings>().To<Zundrel::Data::VornSettings>().AsSingle();
    c.Bind<Vorn::Code::Interfaces::IVornExtraSettings>().To<Vorn::Code::VornExtraExtraSettings>().AsSingle();
    c.Bind<Zundrel::Game::IPauseController>().To<Zundrel::Game::PauseViewController>().AsSingle();
    // FactoryDI has the container injected, so objects created through IZundrelFactory while the
    // game runs get their dependencies from these same bindings.
    c.Bind<Zundrel::Utils::IZundrelFactory>().To<Zundrel::Utils::FactoryDI>().AsSingle();
    // Eager, so the store exists before any generator or clue asks for it.
    c.Bind<Zundrel::Game::Interaction::IPasswordsProvider>()
        .To<Zundrel::Game::Interaction::PasswordsProvider>()
        .AsSingle()
        .NonLazy();
    c.Bind<Zundrel::Utils::ICancellationTokenProvider>()
        .To<Zundrel::Utils::MainCancellationTokenProvider>()
        .AsSingle();
    c.Bind<Events::ICheckableEventsProvider>().To<Events::CheckableEventsProvider>().AsSingle();
    // NonLazy, unlike the provider above: this one is built without waiting for a first user to
    // ask for it.
    c.Bind<Events::IPersistentCheckableEventsProvider>()
        .To<Events::PersistentCheckableEventsProvider>()
        .AsSingle()
        .NonLazy();
    // One class template serves six payload types. Each pairing is bound under its own type and
    // has its own instance, so int events and float events live in different providers, and a new
    // payload type needs a Bind of its own here.
    c.Bind<Events::CheckableIntEventsProvider>().To<Events::CheckableTypedEventsProvider<int>>().AsSingle();
    c.Bind<Events::CheckableFloatEventsProvider>()
        .To<Events::CheckableTypedEventsProvider<float>>()
        .AsSingle();
    c.Bind<Events::CheckableBoolEventsProvider>().To<Events::CheckableTypedEventsProvider<bool>>().AsSingle();
    c.Bind<Events::CheckableStringEventsProvider>()
        .To<Events::CheckableTypedEventsProvider<std::string>>()
        .AsSingle();
    // The payload is the pointer, so the template argument is SceneObject* and not SceneObject;
    // the asset binding below likewise has to keep both its const and its pointer to match the
    // bound type.
    c.Bind<Events::CheckableSceneObjectEventsProvider>()
        .To<Events::CheckableTypedEventsProvider<Engine::SceneObject*>>()
        .AsSingle();
    c.Bind<Events::CheckableAssetEventsProvider>()
        .To<Events::CheckableTypedEventsProvider<const Zundrel::Scriptables::Items::IAssetData*>>()
        .AsSingle();

    // Back to editor templates. Neither call passes the optional flag, so both fields count among
    // those a scene is expected to fill.
    BindTemplate<Zundrel::Services::IAdsService>(c, adsService, self, "adsService", "IAdsService");
    BindTemplate<Zundrel::Services::ICrossPromoService>(c, crosspromoService, self, "crosspromoService",
                                                        "ICrossPromoService");
}

}  // namespace Vorn::Code::Modules
