#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "game/flow/interface/PuzleDataAsset.h"
#include "game/hints/interface/IHintsMediator.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/input/interface/IGameInputView.h"
#include "game/world/volumes/TriggerVolumes.h"
#include "services/interface/IAdsService.h"
#include "services/interface/IAnalyticsService.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Environment {

// While the player is in the zone, the hint button offers a puzzle's description: at once when it was
// unlocked before, after a granted reward otherwise.
class ShowHintButtonOnTriggerEnterConsecuence final : public TriggerEnterConsecuence {
public:
    static constexpr float kDescriptionSeconds = 12.0f;
    static constexpr const char* kRewardPlacement = "ShowRewarded_PuzleDescription_Button";

    Engine::AssetRef<Scriptables::Puzles::PuzleDataAsset> puzleAsset;
    Engine::AssetRef<Engine::Sprite> icon;       // the description was unlocked before
    Engine::AssetRef<Engine::Sprite> videoIcon;  // a reward unlocks it
    Engine::Color hintTextColor;
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Services::IAdsService* adsService = nullptr;                        // injected
    Vorn::Game::Hints::IHintsMediator* hintsMediator = nullptr;         // injected when the game has hints
    Input::IGameInputControllerManager* gameInput = nullptr;            // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;            // injected

    template <class F>
    static void DeclareFields(F& f) {
        TriggerEnterConsecuence::DeclareFields(f);
        f.Field("puzleAsset", &ShowHintButtonOnTriggerEnterConsecuence::puzleAsset);
        f.Field("icon", &ShowHintButtonOnTriggerEnterConsecuence::icon);
        f.Field("videoIcon", &ShowHintButtonOnTriggerEnterConsecuence::videoIcon);
        f.Field("hintTextColor", &ShowHintButtonOnTriggerEnterConsecuence::hintTextColor);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowHintButtonOnTriggerEnterConsecuence::canvasRoot);
        f.Inject(&ShowHintButtonOnTriggerEnterConsecuence::adsService);
        f.InjectOptional(&ShowHintButtonOnTriggerEnterConsecuence::hintsMediator);
        f.Inject(&ShowHintButtonOnTriggerEnterConsecuence::gameInput);
        f.Inject(&ShowHintButtonOnTriggerEnterConsecuence::localizationService);
        f.Inject(&ShowHintButtonOnTriggerEnterConsecuence::ctProvider);
    }

    Engine::Task<> DOConsecuence(Engine::CancellationToken token) override;
    Engine::Task<> DOCancel(Engine::CancellationToken token) override;
    void OnDestroy() override;

private:
    Views::Input::IGameInputView* Button() const;
    bool DescriptionUnlocked() const;
    void OnTap();
    Engine::Task<> Tap();
    void Feedback();
    void StopListening();

    // The button the tap handler is on, and its handle: one subscription however many enter passes.
    Engine::InterfaceRef<Views::Input::IGameInputView> listenedButton_;
    Engine::EventHandle tapHandle_;
};

// Completes at once without effect, both ways.
class ShowTextOnTriggerEnterConsecuence final : public TriggerEnterConsecuence {
public:
    Engine::Task<> DOConsecuence(Engine::CancellationToken token) override;
    Engine::Task<> DOCancel(Engine::CancellationToken token) override;
};

// Achieves a typed hint event with the puzzle while the player is in the zone and fails it on leaving, so
// the conditions and the HUD that watch it know which puzzle's hint is at hand.
class AchieveEventTriggerEnterConsecuence final : public TriggerEnterConsecuence {
public:
    Engine::AssetRef<Scriptables::Puzles::PuzleDataAsset> puzleAsset;
    std::string hintPuzleButtonActiveEventName;  // empty: nothing either way
    CheckableEvents::CheckableAssetEventsProvider* checkableAssetEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        TriggerEnterConsecuence::DeclareFields(f);
        f.Field("puzleAsset", &AchieveEventTriggerEnterConsecuence::puzleAsset);
        f.Field("hintPuzleButtonActiveEventName",
                &AchieveEventTriggerEnterConsecuence::hintPuzleButtonActiveEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveEventTriggerEnterConsecuence::checkableAssetEventsProvider);
    }

    Engine::Task<> DOConsecuence(Engine::CancellationToken token) override;
    Engine::Task<> DOCancel(Engine::CancellationToken token) override;

private:
    std::string PuzleName() const;
};

// Switches an object off when the player leaves.
class DisableOnTriggerExitConsecuence final : public TriggerExitConsecuence {
public:
    Engine::Ref<Engine::SceneObject> disableObject;

    template <class F>
    static void DeclareFields(F& f) {
        TriggerExitConsecuence::DeclareFields(f);
        f.Field("disableObject", &DisableOnTriggerExitConsecuence::disableObject);
    }

    Engine::Task<> DOConsecuence(Engine::CancellationToken token) override;
    Engine::Task<> DOCancel(Engine::CancellationToken token) override;
};

// Sends an analytics event with the game mode and the lives left when the player leaves; by default only
// the first time in the scene's life.
class SendAnalyticsEventOnTriggerExitConsecuence final : public TriggerExitConsecuence {
public:
    std::string eventName;  // empty: nothing
    bool sendOnce = true;
    bool sent = false;
    Services::IAnalyticsService* analytics = nullptr;  // injected
    Zundrel::Data::ISettings* settings = nullptr;      // injected

    template <class F>
    static void DeclareFields(F& f) {
        TriggerExitConsecuence::DeclareFields(f);
        f.Field("eventName", &SendAnalyticsEventOnTriggerExitConsecuence::eventName);
        f.Field("sendOnce", &SendAnalyticsEventOnTriggerExitConsecuence::sendOnce);
        f.Field("sent", &SendAnalyticsEventOnTriggerExitConsecuence::sent);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SendAnalyticsEventOnTriggerExitConsecuence::analytics);
        f.Inject(&SendAnalyticsEventOnTriggerExitConsecuence::settings);
    }

    Engine::Task<> DOConsecuence(Engine::CancellationToken token) override;
    Engine::Task<> DOCancel(Engine::CancellationToken token) override;
};

}  // namespace Zundrel::Game::Environment
