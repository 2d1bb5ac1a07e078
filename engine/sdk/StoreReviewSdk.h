#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/sdk/SdkStandIn.h"

namespace Zundrel::Engine::Sdk {

enum class ReviewErrorCode {
    NoError = 0,
    Unavailable = 1,     // the store cannot show a review here
    InvalidRequest = 2,  // the review info was missing or already used
    Internal = 3,
};

std::string_view ToString(ReviewErrorCode code);

// What a review-flow request yields; good for one launch.
struct ReviewInfo {
    uint64_t id = 0;
};

// Stand-in for the store's in-app review interface: request a flow, then launch it with its info.
class StoreReviewSdk final : public SdkStandIn {
public:
    explicit StoreReviewSdk(const Clock& clock, StoreReviewSettings initial = {});

    StoreReviewSettings settings;

    void Install(World& world, FrameLoop& loop) { InstallAs<StoreReviewSdk>(*this, world, loop); }

    // Answers with review info, or with an error code (a failing request's code is clamped into the enum).
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, ReviewErrorCode)> done);
    // Answers NoError once the prompt was shown, or an error.
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> done);

    int shownCount() const { return shown_; }
    Event<> OnReviewShown;

private:
    static ReviewErrorCode CodeOf(int code);

    uint64_t lastInfo_ = 0;
    std::optional<uint64_t> validInfo_;  // the one info a launch accepts
    int shown_ = 0;
};

}  // namespace Zundrel::Engine::Sdk
