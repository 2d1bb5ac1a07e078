#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/loop/FrameLoop.h"
#include "engine/navigation/NavMesh.h"
#include "engine/net/WebDownloader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/CrossPromotionSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/StoreReviewSdk.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/vibration/VibrationDevice.h"

namespace Zundrel::Engine {
class SceneManager;
}

namespace Zundrel::App {

// The engine's per-world systems a run of the game stands on, installed into the frame loop for as long
// as the object lives. Scenes must be unloaded before it goes.
class EngineServices {
public:
    EngineServices(Engine::World& world, Engine::FrameLoop& loop, const std::filesystem::path& dataFolder);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    // Each scene the manager loads gets its navigation mesh from its static geometry, until Stop.
    void FollowSceneLoads(Engine::SceneManager& scenes);
    void StopFollowingSceneLoads();

private:
    Engine::World& world_;
    std::filesystem::path dataFolder_;
    Engine::FrameLoop& loop_;
    Engine::PhysicsWorld physics_;
    Engine::AudioSystem audio_;
    Engine::AudioManager audioManager_;  // the sound groups, buses and playlists the audio provider plays
    Engine::Sdk::AdMediationSdk ads_;    // the advert service's SDK
    Engine::Sdk::CrossPromotionSdk crossPromotion_;  // the cross-promotion service's SDK
    Engine::Sdk::StoreReviewSdk storeReview_;        // the store's review prompt
    // The analytics service's two outlets, writing JSON lines in the data directory.
    Engine::Sdk::EngineAnalytics engineAnalytics_;
    Engine::Sdk::AnalyticsSdk analytics_;
    Engine::NavMesh navigation_;
    Engine::TweenManager tweens_;
    Engine::EventSystem events_;
    Engine::NullVibrationDevice vibration_;
    Engine::WebDownloader web_;
    Engine::Localization localization_;
    std::unique_ptr<Engine::PreferenceStore> preferences_;  // the data directory's store; null when unusable
};

// Registers the component and asset types of every engine module for scene files.
void RegisterEngineTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::App
