#pragma once
// The app store's in-app review: a request for a review flow answers with a token, and launching
// the flow with it shows the store's small rating dialog (when it has one to draw; tests run
// without) and answers once the player closes it. Every step is traced as a "review" event;
// answers come at a later frame.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class MainThreadQueue;
class ReviewDialog;

/// Permission from the store to show its dialog once.
struct ReviewToken {
  int serial = 0;
};

class InAppReview {
 public:
  /// `done(token, error)`: a token and an empty error, or no token and why.
  using RequestDone = std::function<void(std::optional<ReviewToken> token, const std::string& error)>;
  /// `done(error)`: empty once the dialog has closed, else why it could not show.
  using LaunchDone = std::function<void(const std::string& error)>;

  /// `dialog` (optional, kept by the caller) draws the rating dialog.
  explicit InAppReview(MainThreadQueue& queue, ReviewDialog* dialog = nullptr) : queue_(queue), dialog_(dialog) {}

  void RequestReviewFlow(RequestDone done);
  /// A token serves once; a used or unknown one answers an error.
  void LaunchReviewFlow(ReviewToken token, LaunchDone done);
  /// Both steps in one.
  void RequestReview();

 private:
  MainThreadQueue& queue_;
  ReviewDialog* dialog_;
  int issued_ = 0;
  std::optional<int> unused_;  ///< the serial of the token not yet launched
};

}  // namespace engine
