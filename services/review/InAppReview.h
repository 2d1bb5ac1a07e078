#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/sdk/StoreReviewSdk.h"
#include "services/interface/IInAppReviewManager.h"

namespace Zundrel::Services {

// The bound review manager: two events that the platform review component listens to. It asks for the
// review info once, when it starts, so the first Show has something to launch.
class InAppReviewManager final : public Engine::Component, public IInAppReviewManager {
public:
    Engine::Event<>& OnInitialize() override { return onInitialize_; }
    Engine::Event<>& OnShowEvent() override { return onShowEvent_; }
    void Initialize() override { onInitialize_.Invoke(); }
    void Show() override { onShowEvent_.Invoke(); }

    void Start() override { Initialize(); }

private:
    Engine::Event<> onInitialize_;
    Engine::Event<> onShowEvent_;
};

// A platform's review prompt.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
};

// The Android store's review prompt: fetches single-use review info, then launches the flow with it.
class GPInAppReview final : public Engine::Component, public IInAppReview {
public:
    IInAppReviewManager* inAppReviewManager = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GPInAppReview::inAppReviewManager);
    }

    // Listens from creation, so the manager's start-up Initialize is never missed.
    void Awake() override;
    void OnDestroy() override;

    void Initialize() override;
    void Show() override;
    bool HasReviewInfo() const { return reviewInfo_.has_value(); }

private:
    Engine::Task<> RequestReviewFlow();
    Engine::Task<> LaunchReviewFlow(Engine::Sdk::ReviewInfo info);

    Engine::Sdk::StoreReviewSdk* reviewManager_ = nullptr;  // the store review client
    std::optional<Engine::Sdk::ReviewInfo> reviewInfo_;
    bool subscribed_ = false;
};

// The other mobile store's stand-by: nothing to show, and no initialisation yet.
class ItunesInAppReview final : public IInAppReview {
public:
    // Throws std::logic_error: not implemented.
    void Initialize() override;
    void Show() override {}
};

}  // namespace Zundrel::Services
