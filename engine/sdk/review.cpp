#include "engine/sdk/review.h"

#include "engine/base/log.h"
#include "engine/sdk/main_thread_queue.h"

namespace engine {

void InAppReview::RequestReviewFlow(RequestDone done) {
  const ReviewToken token{++issued_};
  unused_ = token.serial;
  Log::Emit("review", {{"what", "request"}});
  queue_.Post([token, done = std::move(done)] {
    if (done) done(token, "");
  });
}

void InAppReview::LaunchReviewFlow(ReviewToken token, LaunchDone done) {
  std::string error;
  if (unused_ == token.serial) {
    unused_.reset();
    Log::Emit("review", {{"what", "launch"}});
  } else {
    error = "review token already used or never issued";
  }
  queue_.Post([error, done = std::move(done)] {
    if (done) done(error);
  });
}

void InAppReview::RequestReview() {
  RequestReviewFlow([this](std::optional<ReviewToken> token, const std::string&) {
    if (token) LaunchReviewFlow(*token, {});
  });
}

}  // namespace engine
