/*
 * Runs adverts through the mediation SDK and turns the SDK's callbacks into the events of the
 * advert interface. Initialization settles the player's age, passes the privacy flags on and
 * starts the SDK; only a successful result subscribes to the interstitial and rewarded units and
 * requests the first adverts. After an advert closes, the next one of its kind is requested.
 * lastAdTime_ spaces the interstitials, while placementId_ and lastPlacementName_ label the events
 * of the current one. Subscriptions made through Subscribe are undone together in OnDestroy.
 */
#include "services/ads/MediationAdsService.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/IPauseController.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/IPopup_Accept_EnterAge.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Services {

namespace {

// Stored straight in the preference store, outside the settings' prefix.
constexpr const char* kAgeKey = "Age";
// The age taken when no age popup can ask.
constexpr int kDefaultAge = 12;

// Code 3 with the message "timeout" becomes "3 timeout".
std::string Describe(const Engine::Sdk::AdError& error) {
    return std::to_string(error.code) + " " + error.message;
}

}  // namespace

// Adds the handler and stores the matching removal in unsubscribe_, so a new subscription needs no
// cleanup code of its own.
template <class... Args>
void MediationAdsService::Subscribe(Engine::Event<Args...>& event,
                                    void (MediationAdsService::*handler)(Args...)) {
    const Engine::EventHandle handle = event.Add(this, handler);
    // The event is captured by reference and must still exist when OnDestroy runs the removal; the
    // handle is copied.
    unsubscribe_.push_back([&event, handle] { event.Remove(handle); });
}

Engine::Sdk::AdMediationSdk* MediationAdsService::Sdk() const {
    return world().Get<Engine::Sdk::AdMediationSdk>();
}

// Resolved at each use instead of being kept, and null when the container or the registration is
// absent, so callers have to check.
Game::IPauseController* MediationAdsService::PauseController() const {
    return container_ != nullptr ? container_->TryResolve<Game::IPauseController>() : nullptr;
}

Views::ICanvasRoot* MediationAdsService::CanvasRoot() const {
    return container_ != nullptr ? container_->TryResolve<Views::ICanvasRoot>() : nullptr;
}

double MediationAdsService::GameClock() const {
    return world().clock.time;
}

// Keeps the name in events and SDK calls from being empty before a placement has been recorded.
std::string MediationAdsService::LastPlacementName() const {
    return lastPlacementName_.empty() ? std::string("Missing") : lastPlacementName_;
}

// Reads the current counter and name, so an interstitial's started, closed and error events agree
// as long as no other one starts in between.
AdEvent MediationAdsService::MakeEvent() const {
    return AdEvent(std::to_string(placementId_), LastPlacementName());
}

bool MediationAdsService::RewardedVideoReady() const {
    Engine::Sdk::AdMediationSdk* sdk = Sdk();
    return sdk != nullptr && sdk->rewarded().IsLoaded();
}

bool MediationAdsService::InterstitialReady() const {
    Engine::Sdk::AdMediationSdk* sdk = Sdk();
    return sdk != nullptr && sdk->interstitial().IsLoaded();
}

void MediationAdsService::Start() {
    // The counter is raised before an interstitial is shown, so the first one carries the id "1".
    placementId_ = 0;
    // The first interstitial request is never too soon.
    lastAdTime_ = GameClock() - minAdRate;
}

void MediationAdsService::OnDestroy() {
    for (const auto& unsubscribe : unsubscribe_) {
        unsubscribe();
    }
    unsubscribe_.clear();
}

// Returns at once; the outcome arrives later through the initialize success or failure event.
void MediationAdsService::Initialize() {
    Engine::Trace::Record("ads", "Initialize");
    InitializeAsync().Forget();
}

Engine::Task<> MediationAdsService::InitializeAsync() {
    Engine::Sdk::AdMediationSdk* sdk = Sdk();
    if (sdk == nullptr) {
        Engine::Log::Error("MediationAdsService: no advert SDK in this run; adverts stay off");
        co_return;
    }
    // Subscribed before Initialize is called, so that a result reported during that call is not
    // missed.
    Subscribe(sdk->OnInitialized, &MediationAdsService::OnSdkInitialized);
    sdk->SetPrivacyDialogEnabled(false);

    Engine::PreferenceStore* store = world().Get<Engine::PreferenceStore>();
    // -1 stands for no stored age, and a missing store is treated the same way.
    int age = store != nullptr ? store->GetInt(kAgeKey, -1) : -1;
    if (age == -1) {
        Views::ICanvasRoot* canvas = CanvasRoot();
        auto* popup = canvas != nullptr
                          ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IPopup_Accept_EnterAge>(
                                canvas->GameViews())
                          : nullptr;
        if (popup == nullptr) {
            // Nothing is stored, so the question comes again at the next start.
            age = kDefaultAge;
            Engine::Log::Info("Ads: no age popup, age " + std::to_string(age));
        } else {
            const Engine::CancellationToken token =
                ctProvider_ != nullptr ? ctProvider_->GetToken() : Engine::CancellationToken::None();
            // Everything below waits for the player's answer: until then no age flags are set and
            // the SDK is not started.
            age = co_await popup->ShowAndWaitToGetAge(token);
            onEnterAgeEvent_.Invoke(age);
            if (store != nullptr) {
                store->SetInt(kAgeKey, age);
            }
            Engine::Log::Info("Ads: age entered " + std::to_string(age));
        }
    } else {
        Engine::Log::Info("Ads: stored age " + std::to_string(age));
    }
    // The flags go in before Initialize, so the SDK starts with them already set.
    SetAge(age);
    sdk->Initialize();
}

// Needs an SDK, which InitializeAsync has checked. Age 12 gives no consent, restricted and do not
// sell; 14 to 16 give no consent, unrestricted and do not sell; 17 gives consent, unrestricted and
// sale allowed.
void MediationAdsService::SetAge(int age) {
    Engine::Sdk::AdMediationSdk* sdk = Sdk();
    sdk->SetHasUserConsent(age > 16);
    sdk->SetIsAgeRestrictedUser(age < 14);
    sdk->SetDoNotSell(age <= 16);
}

void MediationAdsService::OnSdkInitialized(const Engine::Sdk::AdInitResult& result) {
    // After a failure neither unit is subscribed to and no advert is requested.
    if (!result.success) {
        Engine::Log::Info("Ads: OnSdkInitialized failed: " + Describe(result.error));
        onInitializeFailed_.Invoke(result.error.code);
        return;
    }
    Engine::Log::Info("Ads: OnSdkInitialized");
    onInitializeSuccess_.Invoke();
    Engine::Sdk::AdMediationSdk* sdk = Sdk();
    Engine::Sdk::AdUnit& interstitial = sdk->interstitial();
    // The handlers go on before LoadInterstitial, so even a load that finishes immediately is
    // reported; the rewarded unit below keeps the same order.
    Subscribe(interstitial.OnLoaded, &MediationAdsService::OnInterstitialLoaded);
    Subscribe(interstitial.OnLoadFailed, &MediationAdsService::OnInterstitialLoadFailed);
    Subscribe(interstitial.OnOpened, &MediationAdsService::OnInterstitialOpened);
    Subscribe(interstitial.OnOpenFailed, &MediationAdsService::OnInterstitialOpenFailed);
    Subscribe(interstitial.OnClosed, &MediationAdsService::OnInterstitialClosed);
    LoadInterstitial();
    Engine::Sdk::AdUnit& rewarded = sdk->rewarded();
    Subscribe(rewarded.OnLoaded, &MediationAdsService::OnRewardedLoaded);
    Subscribe(rewarded.OnLoadFailed, &MediationAdsService::OnRewardedLoadFailed);
    Subscribe(rewarded.OnOpened, &MediationAdsService::OnRewardedOpened);
    Subscribe(rewarded.OnOpenFailed, &MediationAdsService::OnRewardedOpenFailed);
    Subscribe(rewarded.OnClosed, &MediationAdsService::OnRewardedClosed);
    Subscribe(rewarded.OnRewardEarned, &MediationAdsService::OnRewardEarned);
    LoadRewardedAd();
    // Checked once, at this moment: without a pause controller now, adverts will not pause the
    // game later either.
    if (PauseController() != nullptr) {
        Subscribe(onAdStarted_, &MediationAdsService::PauseForAdvert);
        Subscribe(onAdClosed_, &MediationAdsService::ResumeAfterAdvert);
    }
}

void MediationAdsService::PauseForAdvert() {
    if (Game::IPauseController* pause = PauseController()) {
        pause
            ->PauseGame(false,
                        ctProvider_ != nullptr ? ctProvider_->GetToken() : Engine::CancellationToken::None())
            .Forget();
    }
}

void MediationAdsService::ResumeAfterAdvert() {
    if (Game::IPauseController* pause = PauseController()) {
        pause->UnpauseGame(true);
    }
}

// Announces the request before making it, so listeners see the load event ahead of its success or
// failure.
void MediationAdsService::LoadInterstitial() {
    onInterstitialAdLoad_.Invoke();
    Sdk()->interstitial().Load();
}

void MediationAdsService::LoadRewardedAd() {
    onRewardedAdLoad_.Invoke();
    Sdk()->rewarded().Load();
}

void MediationAdsService::OnInterstitialLoaded() {
    Engine::Log::Info("Ads: OnInterstitialLoaded");
    onInterstitialAdLoadSuccess_.Invoke();
}

void MediationAdsService::OnInterstitialLoadFailed(const Engine::Sdk::AdError& error) {
    Engine::Log::Info("Ads: OnInterstitialLoadFailed: " + Describe(error));
    onInterstitialAdLoadFailed_.Invoke(error.code);
}

// Only logs, because the started events were already raised before Show was called.
void MediationAdsService::OnInterstitialOpened(std::string_view) {
    Engine::Log::Info("Ads: OnInterstitialOpened");
}

void MediationAdsService::OnInterstitialOpenFailed(std::string_view, const Engine::Sdk::AdError& error) {
    Engine::Log::Info("Ads: OnInterstitialOpenFailed: " + Describe(error));
    // Ends a pending ShowAndWaitInterstitialAd with false.
    onInterstitialError_.Invoke(MakeEvent(), error.code);
    LoadInterstitial();
    // No close follows a failed opening: end the advert here, so the game and the music go on.
    onAdClosed_.Invoke();
}

void MediationAdsService::OnInterstitialClosed(std::string_view) {
    Engine::Log::Info("Ads: OnInterstitialClosed");
    // Ends a pending ShowAndWaitInterstitialAd with true.
    onInterstitialClosed_.Invoke(MakeEvent());
    // The interval counts from the closing, so the time spent watching does not shorten it.
    lastAdTime_ = GameClock();
    onAdClosed_.Invoke();
    LoadInterstitial();
}

void MediationAdsService::OnRewardedLoaded() {
    Engine::Log::Info("Ads: OnRewardedLoaded");
    onRewardedAdLoadSuccess_.Invoke();
}

void MediationAdsService::OnRewardedLoadFailed(const Engine::Sdk::AdError& error) {
    Engine::Log::Info("Ads: OnRewardedLoadFailed: " + Describe(error));
    onRewardedAdLoadFailed_.Invoke(error.code);
}

void MediationAdsService::OnRewardedOpened(std::string_view) {
    Engine::Log::Info("Ads: OnRewardedOpened");
}

void MediationAdsService::OnRewardedOpenFailed(std::string_view, const Engine::Sdk::AdError& error) {
    Engine::Log::Info("Ads: OnRewardedOpenFailed: " + Describe(error));
    LoadRewardedAd();
}

void MediationAdsService::OnRewardedClosed(std::string_view) {
    Engine::Log::Info("Ads: OnRewardedClosed");
    onRewardedClosed_.Invoke(MakeEvent());
    // A rewarded advert restarts the interval too, so an unforced interstitial has to wait
    // minAdRate after it.
    lastAdTime_ = GameClock();
    onAdClosed_.Invoke();
    LoadRewardedAd();
}

void MediationAdsService::OnRewardEarned(std::string_view) {
    Engine::Log::Info("Ads: OnRewardEarned");
    onReceiveReward_.Invoke(MakeEvent(), true);
    // Tells listeners whether another rewarded advert is loaded at this moment.
    onRewardedVideoAvailable_.Invoke(RewardedVideoReady());
}

bool MediationAdsService::OnShowInterstitialAd(const std::string& placementName, bool forceShow) {
    const std::string name = placementsPrefix + placementName;
    // With a minAdRate of 60 and the last closing at 100, a request at 130 is refused because 30
    // is less than 60, and one at 160 passes. A forced request skips the test.
    if (!forceShow && GameClock() - lastAdTime_ < minAdRate) {
        onInterstitialShowAttempt_.Invoke(name, std::string("TooSoon"));
        return false;
    }
    // Recorded only after the interval test, so a request refused as too soon leaves the previous
    // name in place.
    lastPlacementName_ = name;
    if (InterstitialReady()) {
        ++placementId_;
        // Both started events come before Show, so the game is paused first and a closing or
        // failure reported from within Show still follows its start.
        onInterstitialStarted_.Invoke(MakeEvent());
        onAdStarted_.Invoke();
        Sdk()->interstitial().Show(LastPlacementName());
        return true;
    }
    // The interval was fine but no advert is loaded. The counter is not raised, so ids are used up
    // only by adverts handed to the SDK.
    onInterstitialShowAttempt_.Invoke(LastPlacementName(), std::string("NotCatched"));
    return false;
}

void MediationAdsService::OnShowRewardedAd(const std::string& placementName) {
    Engine::Log::Info(
        "OBSOLETO, Cambiar por ShowAndWaitRewardedAd directamente y no usar metodos de suscripción");
    ForwardRewardedResult(placementName).Forget();
}

// Takes the name by value because the task is not awaited and the caller's string may be gone
// before it ends.
Engine::Task<> MediationAdsService::ForwardRewardedResult(std::string placementName) {
    const bool granted = co_await ShowAndWaitRewardedAd(placementName);
    rewardedAdResult_.Invoke(granted);
}

Engine::Task<bool> MediationAdsService::ShowAndWaitRewardedAd(const std::string&) {
    return Engine::FromResult(true);
}

Engine::Task<bool> MediationAdsService::ShowAndWaitInterstitialAd(const std::string& placementName) {
    // The handlers hold copies of the source, which share one result with it. TrySetResult lets
    // the first outcome win and ignores a later one.
    Engine::TaskCompletionSource<bool> done;
    const Engine::EventHandle closed =
        onInterstitialClosed_.Add([done](const AdEvent&) mutable { done.TrySetResult(true); });
    // An advert that fails to open ends the wait with false.
    const Engine::EventHandle failed =
        onInterstitialError_.Add([done](const AdEvent&, int) mutable { done.TrySetResult(false); });
    // Called after both handlers are on, so an outcome reported during the call is caught. On a
    // refusal neither event is due, and the handlers have to come off before returning.
    if (!ShowInterstitialAd(placementName, false)) {
        onInterstitialClosed_.Remove(closed);
        onInterstitialError_.Remove(failed);
        co_return false;
    }
    // Waits for the closing or the failed opening, whichever comes first; the handlers are then
    // removed so that later adverts do not reach this finished wait.
    const bool shown = co_await done.GetTask();
    onInterstitialClosed_.Remove(closed);
    onInterstitialError_.Remove(failed);
    co_return shown;
}

}  // namespace Zundrel::Services
