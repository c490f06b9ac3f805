/*
 * Hands out numbered tokens and trades the latest for one showing of the dialog. Answers go
 * through the main thread queue, except that a shown dialog answers from its close callback.
 */
#include "engine/sdk/review.h"

#include "engine/base/log.h"
#include "engine/sdk/main_thread_queue.h"
#include "engine/sdk/review_dialog.h"

namespace engine {

void InAppReview::RequestReviewFlow(RequestDone done) {
  const ReviewToken token{++issued_};
  // Only the latest serial is kept: after requests 1 and 2, launching with 1 answers an error and
  // 2 still works.
  unused_ = token.serial;
  Log::Emit("review", {{"what", "request"}});
  queue_.Post([token, done = std::move(done)] {
    if (done) done(token, "");
  });
}

void InAppReview::LaunchReviewFlow(ReviewToken token, LaunchDone done) {
  std::string error;
  if (unused_ != token.serial) {
    error = "review token already used or never issued";
  } else {
    unused_.reset();
    Log::Emit("review", {{"what", "launch"}});
    if (dialog_) {
      dialog_->Show([done = std::move(done)](int stars) {
        Log::Emit("review", {{"what", "closed"}, {"stars", stars}});
        if (done) done("");
      });
      return;
    }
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
