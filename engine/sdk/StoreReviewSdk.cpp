/*
 * Simulates the two-step review flow with delays and outcomes taken from settings. A successful
 * request issues a numbered info and remembers it in validInfo_; a launch is accepted only with
 * that number. Answers arrive through scheduler_ after the step's delay, and an empty callback is
 * skipped.
 */
#include "engine/sdk/StoreReviewSdk.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace Zundrel::Engine::Sdk {

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::Unavailable:
            return "Unavailable";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::Internal:
            return "Internal";
    }
    return "Internal";
}

StoreReviewSdk::StoreReviewSdk(const Clock& clock, StoreReviewSettings initial)
    : SdkStandIn(clock), settings(std::move(initial)) {}

ReviewErrorCode StoreReviewSdk::CodeOf(int code) {
    // A failing step must not answer NoError, so 0 becomes Internal, as does 7, while 2 stays
    // InvalidRequest.
    return code >= 1 && code <= 3 ? static_cast<ReviewErrorCode>(code) : ReviewErrorCode::Internal;
}

void StoreReviewSdk::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done) {
    Log::Info("Review stand-in: request review flow");
    // Copied now, so changing settings during the delay does not alter a request already under
    // way.
    const SdkStep step = settings.request;
    scheduler_.After(step.delay, [this, step, done = std::move(done)] {
        if (!step.succeed) {
            if (done) {
                done(std::nullopt, CodeOf(step.errorCode));
            }
            return;
        }
        // Ids start at 1, so a default ReviewInfo with id 0 never matches. A newer id replaces the
        // previous one, which can then no longer be launched.
        const ReviewInfo info{++lastInfo_};
        validInfo_ = info.id;
        if (done) {
            done(info, ReviewErrorCode::NoError);
        }
    });
}

void StoreReviewSdk::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done) {
    Log::Info("Review stand-in: launch review flow");
    const SdkStep step = settings.launch;
    // Checked and used up at the call, not after the delay: a second launch with the same info
    // gets InvalidRequest even while the first is pending.
    const bool valid = validInfo_ && *validInfo_ == info.id;
    if (valid) {
        validInfo_.reset();
    }
    scheduler_.After(step.delay, [this, step, valid, done = std::move(done)] {
        ReviewErrorCode result = ReviewErrorCode::NoError;
        if (!valid) {
            result = ReviewErrorCode::InvalidRequest;
        } else if (!step.succeed) {
            result = CodeOf(step.errorCode);
        } else {
            // Counted before the event, so listeners already read the new shownCount().
            ++shown_;
            OnReviewShown.Invoke();
        }
        if (done) {
            done(result);
        }
    });
}

}  // namespace Zundrel::Engine::Sdk
