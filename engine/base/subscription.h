#pragma once
// Keeps a listener registered for as long as it lives: dropping the subscription unregisters.
// The publisher holds the listener weakly through the token.

#include <memory>
#include <utility>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> token) : token_(std::move(token)) {}

 private:
  std::shared_ptr<void> token_;
};

}  // namespace engine
