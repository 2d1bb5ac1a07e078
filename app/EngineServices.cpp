/*
 * Brings up the engine systems for one world and connects them to its frame loop. The constructor
 * installs each system and publishes some of them in the world as plain pointers to members of
 * this object. The destructor therefore takes those pointers back first, then uninstalls
 * navigation, the SDKs and audio in the reverse of their installation order. Type registration is
 * separate and needs only a registry, so data can be loaded without any of these systems running.
 */
#include "app/EngineServices.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/di/Contexts.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/LocalizedText.h"
#include "engine/navigation/Navigation.h"
#include "engine/net/NetTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ragdoll/RagdollTypes.h"
#include "engine/rail/RailTypes.h"
#include "engine/storage/DataDirectory.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"
#include "foundation/csv/CSVReader.h"

namespace Zundrel::App {

namespace {

// The persistent data directory for the analytics logs; empty (no files) when there is none.
std::filesystem::path AnalyticsFolder() {
    const Engine::Result<std::filesystem::path> folder = Engine::DataDirectory::Resolve();
    return folder.Ok() ? folder.Value() : std::filesystem::path();
}

// Keeps the default file names when there is a folder and clears both when there is none, so the
// two analytics outlets in the constructor get matching settings.
Engine::Sdk::AnalyticsSettings AnalyticsFiles(const std::filesystem::path& folder) {
    Engine::Sdk::AnalyticsSettings settings;
    if (folder.empty()) {
        settings.fileName.clear();
        settings.engineFileName.clear();
    }
    return settings;
}

}  // namespace

EngineServices::EngineServices(Engine::World& world, Engine::FrameLoop& loop,
                               const std::filesystem::path& dataFolder)
    : world_(world),
      dataFolder_(dataFolder),
      loop_(loop),
      physics_(world),
      ads_(world.clock),
      crossPromotion_(world.clock),
      storeReview_(world.clock),
      engineAnalytics_(world.clock, AnalyticsFolder(), AnalyticsFiles(AnalyticsFolder()).engineFileName),
      analytics_(world.clock, AnalyticsFolder(), AnalyticsFiles(AnalyticsFolder())),
      events_(world),
      localization_(dataFolder / "localization") {
    physics_.Install(loop);
    audio_.Install(world, loop);
    audioManager_.Install(world, loop);
    ads_.Install(world, loop);
    crossPromotion_.Install(world, loop);
    storeReview_.Install(world, loop);
    world.Set<Engine::Sdk::EngineAnalytics>(&engineAnalytics_);
    world.Set<Engine::Sdk::AnalyticsSdk>(&analytics_);
    navigation_.Install(world, loop);
    tweens_.Install(world, loop);
    events_.Install(loop);
    web_.Install(world, loop);
    Engine::InstallVibration(world, vibration_);
    world.Set<Engine::Localization>(&localization_);
    // This call names neither the world nor the loop, and the destructor has no counterpart to it:
    // the folder stays set after this object is gone.
    Data::CSVReader::SetResourcesFolder(dataFolder / "Resources");
    // One preference store for the run, in the data directory (--user-data or the per-user default).
    if (const Engine::Result<std::filesystem::path> file = Engine::PreferenceStore::DefaultFile();
        file.Ok()) {
        // When no file can be determined, preferences_ stays null and the world gets no store, so
        // code that asks the world for one must expect null.
        preferences_ = std::make_unique<Engine::PreferenceStore>(file.Value());
        world.Set<Engine::PreferenceStore>(preferences_.get());
    }
}

EngineServices::~EngineServices() {
    // The world is only referenced here and outlives this object, while these entries point at its
    // members; left in place, they would dangle.
    world_.Set<Engine::PreferenceStore>(nullptr);
    world_.Set<Engine::Localization>(nullptr);
    world_.Set<Engine::IVibrationDevice>(nullptr);
    world_.Set<Engine::Sdk::AnalyticsSdk>(nullptr);
    world_.Set<Engine::Sdk::EngineAnalytics>(nullptr);
    navigation_.Uninstall(world_, loop_);
    storeReview_.Uninstall();
    crossPromotion_.Uninstall();
    ads_.Uninstall();
    audioManager_.Uninstall();
    audio_.Uninstall();
}

void EngineServices::FollowSceneLoads(Engine::SceneManager& scenes) {
    // Stop takes no arguments, so navigation_ itself has to remember what it follows. The data
    // folder is the copy made in the constructor.
    navigation_.FollowSceneLoads(scenes, world_, dataFolder_);
}

void EngineServices::StopFollowingSceneLoads() {
    navigation_.StopFollowingSceneLoads();
}

void RegisterEngineTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterDiTypes(registry);
    Engine::RegisterInputTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterNavigationTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    Engine::RegisterAudioTypes(registry);
    Engine::RegisterTimelineTypes(registry);
    Engine::RegisterVideoTypes(registry);
    Engine::RegisterUiTypes(registry);
    Engine::RegisterLocalizationTypes(registry);
    Engine::RegisterEngineNetTypes(registry);
    Engine::RegisterTweenTypes(registry);
    Engine::RegisterRagdollTypes(registry);
    Engine::RegisterRailTypes(registry);
}

}  // namespace Zundrel::App
