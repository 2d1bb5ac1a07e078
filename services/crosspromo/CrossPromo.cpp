/*
 * Shows cross-promotion interstitials and supplies the triggers that lead to them. The play-menu
 * component achieves a persistent event when the selection view returns; if that event is on
 * TestCrossPromo's list, it picks a ready interstitial and asks the service to show it. The
 * service passes the placement to the SDK, whose callback raises the ad events that the service
 * itself listens to for analytics and unpausing. The starter separately reads the local keys and
 * brings the SDK up; without an SDK, readiness is false and requests do nothing.
 */
#include "services/crosspromo/CrossPromo.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/CrossPromotionSdk.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/flow/interface/IGameRestarter.h"
#include "services/interface/IAnalyticsService.h"

namespace Zundrel::Services {

// Looked up in the world on each call and null when the world has no SDK, so callers test the
// result before using it.
Engine::Sdk::CrossPromotionSdk* CrossPromoSdkService::Sdk() const {
    return world().Get<Engine::Sdk::CrossPromotionSdk>();
}

// The service subscribes to its own ad events, so its analytics and unpausing hang on the same
// signals that other listeners receive.
void CrossPromoSdkService::Start() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Add(this, &CrossPromoSdkService::OnStartGame);
        gameRestarter->OnEndGame().Add(this, &CrossPromoSdkService::OnEndGame);
    }
    displayedInterstitialAmount_ = 0;
    onAdClosed_.Add(this, &CrossPromoSdkService::OnInterstitialClosed);
    onAdStarted_.Add(this, &CrossPromoSdkService::OnInterstitialShown);
    // Lets OnDestroy tell whether Start ran, so a service destroyed before starting does not
    // remove handlers it did not add.
    subscribed_ = true;
}

void CrossPromoSdkService::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Remove(this, &CrossPromoSdkService::OnStartGame);
        gameRestarter->OnEndGame().Remove(this, &CrossPromoSdkService::OnEndGame);
    }
    onAdClosed_.Remove(this, &CrossPromoSdkService::OnInterstitialClosed);
    onAdStarted_.Remove(this, &CrossPromoSdkService::OnInterstitialShown);
}

bool CrossPromoSdkService::InterstitialReady(const std::string& identifier) {
    Engine::Sdk::CrossPromotionSdk* sdk = Sdk();
    // A missing SDK reads as not ready, which sends TestCrossPromo down its request branch instead
    // of the show branch.
    return sdk != nullptr && sdk->HasInterstitial(identifier);
}

void CrossPromoSdkService::RequestInterstitial(const std::string& identifier) {
    if (Engine::Sdk::CrossPromotionSdk* sdk = Sdk()) {
        sdk->RequestInterstitial(identifier);
    }
}

void CrossPromoSdkService::OnShowInterstitialAd(const std::string& placementName, bool /*forceShow*/) {
    // Set before the show because both ad handlers build their event names from it. Prefix "menu_"
    // with placement "play" gives "menu_play". The name changes even when there is no SDK and
    // nothing is shown.
    lastAdName_ = placementsPrefix + placementName;
    Engine::Sdk::CrossPromotionSdk* sdk = Sdk();
    if (sdk == nullptr) {
        Engine::Log::Error("CrossPromoSdkService: no cross-promotion SDK in this run; nothing shown");
        return;
    }
    // The callback can come after this service is gone (the SDK outlives scenes).
    Engine::Ref<CrossPromoSdkService> self(this);
    sdk->ShowInterstitial(lastAdName_, [self](std::string_view, Engine::Sdk::CrossPromoNotification n) {
        CrossPromoSdkService* service = self.Get();
        if (service == nullptr) {
            return;
        }
        switch (n) {
            case Engine::Sdk::CrossPromoNotification::WillAppear:
                service->onAdStarted_.Invoke();
                break;
            // A cancelled ad counts as closed just like a finished one, so either outcome reaches
            // OnInterstitialClosed and the game is unpaused.
            case Engine::Sdk::CrossPromoNotification::Cancelled:
            case Engine::Sdk::CrossPromoNotification::Finished:
                service->onAdClosed_.Invoke();
                break;
        }
    });
}

void CrossPromoSdkService::OnInterstitialShown() {
    if (analyticsService != nullptr) {
        analyticsService->SimpleEvent("CrossPromotionInterstitial_" + lastAdName_ + "_Show");
    }
}

// Analytics and pause are optional injections, so each is tested by itself; the closing time is
// recorded with or without them.
void CrossPromoSdkService::OnInterstitialClosed() {
    if (analyticsService != nullptr) {
        analyticsService->SimpleEvent("CrossPromotionInterstitial_" + lastAdName_ + "_Close");
    }
    if (pause != nullptr) {
        pause->UnpauseGame(true);
    }
    lastAdTime_ = static_cast<float>(world().clock.time);
}

void TestCrossPromo::Awake() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    for (const std::string& name : eventsToCheckName) {
        // The shared pointer is moved into the subscription only after the handler is added, since
        // adding needs it. Keeping it there lets OnDestroy reach the same event object without
        // asking the provider again.
        auto event = checkableEventsProvider->GetCheckableEvent(name);
        const Engine::EventHandle handle = event->OnAchieve().Add(this, &TestCrossPromo::OnEventAchieved);
        subscriptions_.push_back({std::move(event), handle});
    }
}

void TestCrossPromo::Start() {
    // Forget detaches the task, so Start returns at once and the requests go out later.
    RequestAfterDelay().Forget();
}

Engine::Task<> TestCrossPromo::RequestAfterDelay() {
    // Tested before the first suspension: with either dependency null the task ends without
    // waiting or requesting.
    if (timeAdapter == nullptr || crossPromoService == nullptr) {
        co_return;
    }
    co_await timeAdapter->Delay(3000);
    for (const InterstitialData& entry : posibleInterstitials) {
        crossPromoService->RequestInterstitial(entry.identifier);
    }
}

void TestCrossPromo::OnDestroy() {
    for (Subscription& subscription : subscriptions_) {
        subscription.event->OnAchieve().Remove(subscription.handle);
    }
    subscriptions_.clear();
}

void TestCrossPromo::OnEventAchieved() {
    Engine::Log::Info("event achieved show crosspromo interstitial");
    if (crossPromoService == nullptr) {
        return;
    }
    // Holds pointers into posibleInterstitials rather than copies, so that list must not be
    // resized before the show call below.
    std::vector<const InterstitialData*> candidates;
    // One pass sorts the entries. If the second of three is not ready, the first and third become
    // candidates and the second is requested again, for a later event to pick up.
    for (const InterstitialData& entry : posibleInterstitials) {
        if (crossPromoService->InterstitialReady(entry.identifier)) {
            candidates.push_back(&entry);
            Engine::Log::Info("available interstitial location: " + entry.identifier);
        } else {
            crossPromoService->RequestInterstitial(entry.identifier);
            Engine::Log::Info("request location, not available interstitial yet: " + entry.identifier);
        }
    }
    if (candidates.empty()) {
        Engine::Log::Info("no interstitials available to show");
        return;
    }
    // The index goes straight into candidates, so Range must leave out its upper bound: two
    // candidates call Range(0, 2) and need 0 or 1.
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    crossPromoService->ShowInterstitialAd(candidates[static_cast<size_t>(index)]->identifier, false);
}

// Begins a two-state cycle: wait for a start click, then wait for the view to show again.
// Listening for the click first is what keeps the view's first showing from counting.
void ShowCrossPromotionOnPlayMenu::Start() {
    view_ = selectionView;
    if (Views::IGameSelectionView* view = view_.Get()) {
        view->OnClickStartGame().Add(this, &ShowCrossPromotionOnPlayMenu::OnClickStartGame);
    }
}

void ShowCrossPromotionOnPlayMenu::OnDestroy() {
    // Which of the two handlers is on depends on the point reached in the cycle, so both are
    // removed.
    if (Views::IGameSelectionView* view = view_.Get()) {
        view->OnClickStartGame().Remove(this, &ShowCrossPromotionOnPlayMenu::OnClickStartGame);
        view->OnShow().Remove(this, &ShowCrossPromotionOnPlayMenu::OnShowSelection);
    }
    view_ = nullptr;
}

void ShowCrossPromotionOnPlayMenu::OnClickStartGame() {
    Views::IGameSelectionView* view = view_.Get();
    view->OnClickStartGame().Remove(this, &ShowCrossPromotionOnPlayMenu::OnClickStartGame);
    view->OnShow().Add(this, &ShowCrossPromotionOnPlayMenu::OnShowSelection);
}

void ShowCrossPromotionOnPlayMenu::OnShowSelection() {
    Views::IGameSelectionView* view = view_.Get();
    view->OnShow().Remove(this, &ShowCrossPromotionOnPlayMenu::OnShowSelection);
    // The click handler goes back on before the event is achieved, and even without a provider, so
    // the next start from the menu begins a new cycle.
    view->OnClickStartGame().Add(this, &ShowCrossPromotionOnPlayMenu::OnClickStartGame);
    if (persistentCheckableEventsProvider != nullptr) {
        persistentCheckableEventsProvider->GetCheckableEvent(checkableEventToShowCrossPromotion)->Achieve();
    }
}

std::optional<CrossPromoKeysAsset> ParseCrossPromoKeys(std::string_view text, const std::string& fileName) {
    // The false argument turns off parse exceptions; malformed text comes back as a discarded
    // value and is refused together with valid JSON that is not an object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Log::Error("Cross-promotion keys '" + fileName + "': not a JSON object");
        return std::nullopt;
    }
    CrossPromoKeysAsset keys;
    // Collected across the reads instead of returning at the first failure, so one run logs the
    // problems of all four fields.
    bool ok = true;
    // A required field must be a non-empty string. An optional one may be missing or empty but not
    // of another type: "iosAppKey": "" is accepted, while "iosAppKey": 5 refuses the whole file.
    auto read = [&](const char* field, std::string& into, bool required) {
        const auto found = json.find(field);
        if (found == json.end()) {
            if (required) {
                Engine::Log::Error("Cross-promotion keys '" + fileName + "': field '" + field +
                                   "' is missing");
                ok = false;
            }
            return;
        }
        if (!found->is_string() || (required && found->get<std::string>().empty())) {
            Engine::Log::Error("Cross-promotion keys '" + fileName + "': field '" + field +
                               "' is not a non-empty string");
            ok = false;
            return;
        }
        into = found->get<std::string>();
    };
    read("androidAppKey", keys.androidAppKey, true);
    read("androidAppSecret", keys.androidAppSecret, true);
    // The iOS pair is optional because AppKey and AppSecret return the Android values.
    read("iosAppKey", keys.iosAppKey, false);
    read("iosAppSecret", keys.iosAppSecret, false);
    if (!ok) {
        return std::nullopt;
    }
    return keys;
}

std::optional<CrossPromoKeysAsset> LoadCrossPromoKeys(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Error("Cross-promotion keys '" + file.string() + "': cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    // Copies the whole file into memory. An empty file yields empty text, which the parser then
    // refuses as not a JSON object.
    text << in.rdbuf();
    return ParseCrossPromoKeys(text.str(), file.string());
}

std::optional<std::filesystem::path> CrossPromoSdkStarter::KeysFile() {
    const char* value = std::getenv(kCrossPromoKeysVariable);
    // An unset variable and an empty one both mean no file. A set path is not checked here;
    // LoadCrossPromoKeys reports one it cannot open.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

// The checks run from cheapest to last needed: the switch, the SDK, the path, then the file, so
// the keys are not read unless there is an SDK to receive them.
void CrossPromoSdkStarter::Awake() {
    if (!init) {
        return;
    }
    Engine::Sdk::CrossPromotionSdk* sdk = world().Get<Engine::Sdk::CrossPromotionSdk>();
    if (sdk == nullptr) {
        Engine::Log::Error("CrossPromoSdkStarter on '" + gameObject().name +
                           "': no cross-promotion SDK in this run");
        return;
    }
    const std::optional<std::filesystem::path> file = KeysFile();
    if (!file) {
        Engine::Log::Warning(std::string("CrossPromoSdkStarter: no key file (set ") +
                             kCrossPromoKeysVariable + "); cross promotion stays off");
        return;
    }
    const std::optional<CrossPromoKeysAsset> keys = LoadCrossPromoKeys(*file);
    if (!keys) {
        Engine::Log::Warning("CrossPromoSdkStarter: cross promotion stays off");
        return;
    }
    // Initialize follows only when Start accepts the key and secret.
    if (sdk->Start(keys->AppKey(), keys->AppSecret())) {
        sdk->Initialize();
    }
}

}  // namespace Zundrel::Services
