/*
 * Records, per route, the best difficulty completed and turns it into a medal name. A call by
 * route index finds the route's controller in a map built on first use; the controller then reads
 * the value held in its asset, or raises it and writes it to the save store. Stored values reach
 * the assets while that map is built, so a controller asked directly before then may not have
 * loaded its record yet.
 */
#include "game/flow/progress/RouteManager.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game {

using Vorn::Game::Configuration::IRouteConfiguration;
using Vorn::Game::Configuration::RouteConfiguration;

namespace {

// Less than difficulty 0, so a first completion at 0 still counts as an improvement: max(-1, 0) is
// 0.
constexpr int kNeverCompleted = -1;

// Saving and loading both build their key here, so the two stay in step: route 3 gives
// "MaxDifficultyAchieved_3". A change to the format would leave records saved under the former
// keys unread.
std::string KeyOf(int routeIndex) {
    return std::string(RouteController::kMaxDifficultyKey) + std::to_string(routeIndex);
}

}  // namespace

RouteConfiguration* RouteController::MutableAsset() const {
    // The best difficulty lives in the route asset for the run.
    return const_cast<RouteConfiguration*>(routeConfiguration.get());
}

// With 2 recorded, a completion at 1 keeps 2 and one at 3 raises it to 3. Without a save service
// the asset is still updated, so the result holds in memory but is not stored.
void RouteController::SetDifficultyAchieved(int difficulty) {
    RouteConfiguration* asset = MutableAsset();
    if (asset == nullptr) {
        Engine::Log::Error("RouteController on '" + gameObject().name +
                           "': field 'routeConfiguration' is not set; the completion is not recorded");
        return;
    }
    // A completion on an easier mode never lowers the medal already earned.
    const int best = std::max(asset->MaxDifficultyAchieved(), difficulty);
    asset->MaxDifficultyAchieved(best);
    if (saveLoadService != nullptr) {
        saveLoadService->SaveService().SaveIntProperty(KeyOf(asset->RouteIndex()), best);
    }
}

int RouteController::GetDifficultyAchieved() const {
    const RouteConfiguration* asset = routeConfiguration.get();
    return asset != nullptr ? asset->MaxDifficultyAchieved() : kNeverCompleted;
}

// Merges rather than overwrites: an asset at 2 with a stored 1 stays at 2, so loading cannot undo
// a better result already in memory. The merged value is not written back here.
void RouteController::LoadData() {
    RouteConfiguration* asset = MutableAsset();
    if (asset == nullptr || saveLoadService == nullptr) {
        return;
    }
    // A missing key would read 0, the ghost medal: a route never completed keeps its -1.
    const std::string key = KeyOf(asset->RouteIndex());
    if (saveLoadService->LoadService().HasKey(key)) {
        asset->MaxDifficultyAchieved(
            std::max(asset->MaxDifficultyAchieved(), saveLoadService->LoadService().LoadIntProperty(key)));
    }
}

void RouteManager::Start() {
    EnsureControllers();
}

// Const because the const getters reach it through ControllerOf; the map and the flag are mutable
// for that reason. Whichever comes first, Start or a lookup, does the work, so callers need not
// wait for Start.
void RouteManager::EnsureControllers() const {
    if (filled_) {
        return;
    }
    // Set before the loop, so bad entries are reported once and not on each lookup. Changes made
    // to routeControllerArray after this point do not reach the map.
    filled_ = true;
    routeControllers_.clear();
    for (size_t i = 0; i < routeControllerArray.size(); ++i) {
        RouteController* controller = routeControllerArray[i].Get();
        const RouteConfiguration* asset = controller != nullptr ? controller->RouteAsset() : nullptr;
        if (asset == nullptr) {
            Engine::Log::Error("RouteManager on '" + gameObject().name + "': field 'routeControllerArray[" +
                               std::to_string(i) + "]' has no route controller with a route configuration");
            continue;
        }
        // emplace keeps the entry already there: if slots 0 and 3 both hold route 2, slot 0 serves
        // the route and slot 3 is reported and never loaded.
        const auto [entry, added] = routeControllers_.emplace(asset->RouteIndex(), controller);
        if (!added) {
            Engine::Log::Error("RouteManager on '" + gameObject().name + "': field 'routeControllerArray[" +
                               std::to_string(i) + "]' repeats route index " +
                               std::to_string(asset->RouteIndex()) + "; that controller is ignored");
            continue;
        }
        controller->LoadData();
    }
}

RouteController* RouteManager::ControllerOf(int index) const {
    EnsureControllers();
    const auto found = routeControllers_.find(index);
    return found != routeControllers_.end() ? found->second.Get() : nullptr;
}

void RouteManager::SetMaxDifficultyAchieved(int index, int difficulty) {
    if (RouteController* controller = ControllerOf(index)) {
        controller->SetDifficultyAchieved(difficulty);
    }
}

void RouteManager::SetMaxDifficultyAchieved(const IRouteConfiguration& routeAsset, int difficulty) {
    SetMaxDifficultyAchieved(routeAsset.RouteIndex(), difficulty);
}

// An index with no controller reads 0, while a known route reports its asset's value, which can be
// -1.
int RouteManager::GetMaxDifficulty(int index) const {
    const RouteController* controller = ControllerOf(index);
    return controller != nullptr ? controller->GetDifficultyAchieved() : 0;
}

int RouteManager::GetMaxDifficulty(const IRouteConfiguration& routeAsset) const {
    return GetMaxDifficulty(routeAsset.RouteIndex());
}

std::string RouteManager::GetMedalName(int index) const {
    switch (GetMaxDifficulty(index)) {
        case 0:
            return GHOST_MEDAL;
        case 1:
            return BRONZE_MEDAL;
        case 2:
            return SILVER_MEDAL;
        default:
            return GOLD_MEDAL;
    }
}

std::string RouteManager::GetMedalName(const IRouteConfiguration& routeAsset) const {
    return GetMedalName(routeAsset.RouteIndex());
}

bool RouteManager::IsThisCurrentRoute(const IRouteConfiguration& routeConfiguration) const {
    return currentRoute == routeConfiguration.RouteIndex();
}

// Searches the array and not the map, so it neither builds the map nor loads stored records. The
// first match wins, as it does in the map; null means that no usable entry has the chosen index.
const RouteConfiguration* RouteManager::GetCurrentRouteSC() const {
    for (const Engine::Ref<RouteController>& entry : routeControllerArray) {
        const RouteController* controller = entry.Get();
        const RouteConfiguration* asset = controller != nullptr ? controller->RouteAsset() : nullptr;
        if (asset != nullptr && asset->RouteIndex() == currentRoute) {
            return asset;
        }
    }
    return nullptr;
}

}  // namespace Zundrel::Game
