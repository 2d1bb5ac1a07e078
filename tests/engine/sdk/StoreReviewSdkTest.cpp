/*
 * Walks a store review through its two steps, requesting a review info and then launching with it,
 * against an SDK whose outcomes are scripted in its settings. Answers arrive through callbacks, so
 * the fixture's helpers make the call, run one frame and hand back what the callback captured. The
 * fixture is built anew for each test, so shown counts start from zero.
 */
#include <gtest/gtest.h>

#include "engine/sdk/StoreReviewSdk.h"
#include "tests/engine/sdk/SdkTestSupport.h"

namespace Zundrel::Engine::Sdk {
namespace {

using Testing::Tick;

class StoreReviewSdkTest : public ::testing::Test {
protected:
    void Frame() {
        // The clock moves first, so that Update runs in the new frame.
        Tick(clock);
        sdk.Update();
    }
    // Requests a flow and returns what it yielded.
    std::optional<ReviewInfo> Request(ReviewErrorCode* error = nullptr) {
        std::optional<ReviewInfo> info;
        ReviewErrorCode code = ReviewErrorCode::Internal;
        sdk.RequestReviewFlow([&](std::optional<ReviewInfo> i, ReviewErrorCode c) {
            info = i;
            code = c;
        });
        Frame();
        if (error != nullptr) {
            *error = code;
        }
        return info;
    }
    ReviewErrorCode Launch(const ReviewInfo& info) {
        ReviewErrorCode code = ReviewErrorCode::Internal;
        // Internal is also a real answer, as the launch with code 99 shows, so the code alone
        // could not tell whether the callback ran.
        bool answered = false;
        sdk.LaunchReviewFlow(info, [&](ReviewErrorCode c) {
            code = c;
            answered = true;
        });
        Frame();
        EXPECT_TRUE(answered);
        return code;
    }
    Clock clock;
    StoreReviewSdk sdk{clock};
};

TEST_F(StoreReviewSdkTest, RequestThenLaunchShowsTheReviewOnce) {
    int shown = 0;
    sdk.OnReviewShown.Add([&] { ++shown; });
    const auto info = Request();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(Launch(*info), ReviewErrorCode::NoError);
    EXPECT_EQ(Launch(*info), ReviewErrorCode::InvalidRequest) << "review info is good for one launch";
    EXPECT_EQ(Launch(ReviewInfo{}), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sdk.shownCount(), 1);
}

TEST_F(StoreReviewSdkTest, ScriptedFailuresYieldTheirCodes) {
    sdk.settings.request = SdkStep{false, 1, "no store", {}};
    ReviewErrorCode error = ReviewErrorCode::NoError;
    EXPECT_FALSE(Request(&error).has_value());
    EXPECT_EQ(error, ReviewErrorCode::Unavailable);
    EXPECT_EQ(ToString(error), "Unavailable");

    // Only the flag changes. The step keeps its code 1 and its text, and the request must still
    // yield an info.
    sdk.settings.request.succeed = true;
    sdk.settings.launch = SdkStep{false, 99, "odd", {}};
    const auto info = Request();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(Launch(*info), ReviewErrorCode::Internal) << "unknown codes read as internal errors";
    EXPECT_EQ(sdk.shownCount(), 0);
}

}  // namespace
}  // namespace Zundrel::Engine::Sdk
