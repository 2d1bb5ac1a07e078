/*
 * Runs the store review prompt in two stages, driven by the manager's events: Initialize fetches
 * review info in a coroutine, and Show spends it on one launch. The stages share reviewInfo_, so a
 * Show that comes before the fetch has succeeded only logs a warning.
 */
#include "services/review/InAppReview.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Services {

namespace {

struct RequestAnswer {
    Engine::TaskCompletionSource<Engine::Sdk::ReviewErrorCode> done;
    std::optional<Engine::Sdk::ReviewInfo> info;
};

}  // namespace

void GPInAppReview::Awake() {
    if (inAppReviewManager == nullptr) {
        return;
    }
    inAppReviewManager->OnInitialize().Add(this, &GPInAppReview::Initialize);
    inAppReviewManager->OnShowEvent().Add(this, &GPInAppReview::Show);
    subscribed_ = true;
}

void GPInAppReview::OnDestroy() {
    // True only when Awake found a manager and added both handlers, so the pointer needs no null
    // check below.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    inAppReviewManager->OnInitialize().Remove(this, &GPInAppReview::Initialize);
    inAppReviewManager->OnShowEvent().Remove(this, &GPInAppReview::Show);
}

void GPInAppReview::Initialize() {
    // Looked up before either coroutine runs, since both use reviewManager_ without checking it.
    reviewManager_ = world().Get<Engine::Sdk::StoreReviewSdk>();
    if (reviewManager_ == nullptr) {
        Engine::Log::Error("GPInAppReview: no store review interface in this run");
        return;
    }
    RequestReviewFlow().Forget();
}

Engine::Task<> GPInAppReview::RequestReviewFlow() {
    co_await Engine::NextFrame();
    // Shared with the answer, which may come after this component is gone.
    auto answer = std::make_shared<RequestAnswer>();
    reviewManager_->RequestReviewFlow(
        [answer](std::optional<Engine::Sdk::ReviewInfo> info, Engine::Sdk::ReviewErrorCode code) {
            // Stored before the result is set, because completing the task lets the waiting
            // coroutine go on to read info.
            answer->info = info;
            answer->done.TrySetResult(code);
        });
    Engine::Task<Engine::Sdk::ReviewErrorCode> waiting = answer->done.GetTask();
    const Engine::Sdk::ReviewErrorCode code = co_await waiting;
    // NoError without any info counts as a failure too, and reviewInfo_ is then left as it was.
    if (code != Engine::Sdk::ReviewErrorCode::NoError || !answer->info) {
        Engine::Log::Warning("errror de request " + std::string(Engine::Sdk::ToString(code)));
        co_return;
    }
    reviewInfo_ = answer->info;
}

void GPInAppReview::Show() {
    if (!reviewInfo_ || reviewManager_ == nullptr) {
        // Nothing to launch with; the store would refuse, so nothing is asked of it.
        Engine::Log::Warning("GPInAppReview: no review info yet; the review prompt is not shown");
        return;
    }
    const Engine::Sdk::ReviewInfo info = *reviewInfo_;
    // Cleared before the launch, so each fetched info is used once; another Show stops at the
    // check above until Initialize has fetched again.
    reviewInfo_.reset();
    LaunchReviewFlow(info).Forget();
}

// Takes info by value, so the coroutine keeps its own copy after Show's local is gone.
Engine::Task<> GPInAppReview::LaunchReviewFlow(Engine::Sdk::ReviewInfo info) {
    auto done = std::make_shared<Engine::TaskCompletionSource<Engine::Sdk::ReviewErrorCode>>();
    reviewManager_->LaunchReviewFlow(info,
                                     [done](Engine::Sdk::ReviewErrorCode code) { done->TrySetResult(code); });
    Engine::Task<Engine::Sdk::ReviewErrorCode> waiting = done->GetTask();
    const Engine::Sdk::ReviewErrorCode code = co_await waiting;
    // A failed launch is only logged; Show has already dropped the info, so nothing here retries.
    if (code != Engine::Sdk::ReviewErrorCode::NoError) {
        Engine::Log::Warning("errror de Show " + std::string(Engine::Sdk::ToString(code)));
        co_return;
    }
    co_await Engine::NextFrame();
}

void ItunesInAppReview::Initialize() {
    throw std::logic_error("ItunesInAppReview::Initialize is not implemented");
}

}  // namespace Zundrel::Services
