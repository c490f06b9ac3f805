/*
 * Follows a review request through its two steps: RequestReviewFlow hands out a token through the
 * queue, and LaunchReviewFlow spends that token and answers with an error text, empty on success.
 * With a bare queue the launch answers at a delivery. In a full engine a dialog opens instead, and
 * the answer waits until the player has pressed a star.
 */
#include "engine/sdk/review.h"

#include <gtest/gtest.h>

#include "engine/sdk/main_thread_queue.h"
#include "engine/ui/button.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace engine {
namespace {

TEST(InAppReview, ARequestedFlowLaunchesTheDialogOnceAtLaterFrames) {
  MainThreadQueue queue;
  InAppReview review(queue);
  testing::EventLog events;
  std::optional<ReviewToken> token;
  review.RequestReviewFlow([&](std::optional<ReviewToken> given, const std::string& error) {
    token = given;
    EXPECT_EQ(error, "");
  });
  EXPECT_FALSE(token);
  queue.Deliver();
  ASSERT_TRUE(token);

  std::vector<std::string> launches;
  review.LaunchReviewFlow(*token, [&](const std::string& error) { launches.push_back(error); });
  // The same token a second time: the first launch has used it up, so this one gets an error and
  // leaves no "launch" event, which keeps the trace at two.
  review.LaunchReviewFlow(*token, [&](const std::string& error) { launches.push_back(error); });
  queue.Deliver();
  EXPECT_EQ(launches, (std::vector<std::string>{"", "review token already used or never issued"}));
  const auto traced = events.Of("review");
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[0]["what"], "request");
  EXPECT_EQ(traced[1]["what"], "launch");
}

TEST(InAppReview, RequestReviewRunsBothSteps) {
  MainThreadQueue queue;
  InAppReview review(queue);
  testing::EventLog events;
  review.RequestReview();
  // The first delivery hands over the token, which starts the launch; the second covers what the
  // launch itself posted.
  queue.Deliver();
  queue.Deliver();
  EXPECT_EQ(events.Of("review").size(), 2u);
}

TEST(InAppReview, TheDialogAnswersOnceThePlayerClosesIt) {
  testing::SdkEngine sdk;
  testing::EventLog events;
  InAppReview& review = sdk.Get<InAppReview>();
  std::vector<std::string> answers;
  // Launching from inside the callback is allowed; the dialog is up two frames later.
  review.RequestReviewFlow([&](std::optional<ReviewToken> token, const std::string&) {
    review.LaunchReviewFlow(*token, [&](const std::string& error) { answers.push_back(error); });
  });
  sdk.Frames(2);
  Button* star = FindActiveButton(sdk.engine.world(), "ReviewStar4");
  ASSERT_NE(star, nullptr) << "the dialog is up";
  EXPECT_TRUE(answers.empty()) << "no answer while the dialog shows";
  star->Press();
  sdk.Frames(2);
  EXPECT_EQ(FindActiveButton(sdk.engine.world(), "ReviewStar4"), nullptr);
  EXPECT_EQ(answers, std::vector<std::string>{""});
  ASSERT_FALSE(events.Of("review").empty());
  EXPECT_EQ(events.Of("review").back()["stars"], 4);
}

}  // namespace
}  // namespace engine
