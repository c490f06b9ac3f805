/*
 * Work handed to Post is stored and runs in a later Deliver, in posting order among what is due.
 * Work posted during a delivery waits for the next one. The tests append to a string, so its text
 * shows what ran and in which order.
 */
#include "engine/sdk/main_thread_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(MainThreadQueue, WorkRunsAtALaterDeliveryNeverInsideThePost) {
  MainThreadQueue queue;
  std::string ran;
  queue.Post([&] { ran += "a"; });
  // Counted in deliveries: 3 means the third Deliver from here, so "c" overtakes "b" and the
  // string goes "", "ac", "ac", "acb".
  queue.Post([&] { ran += "b"; }, 3);
  queue.Post([&] { ran += "c"; });
  EXPECT_EQ(ran, "");
  queue.Deliver();
  EXPECT_EQ(ran, "ac");
  queue.Deliver();
  EXPECT_EQ(ran, "ac");
  queue.Deliver();
  EXPECT_EQ(ran, "acb");
  EXPECT_TRUE(queue.empty());
}

TEST(MainThreadQueue, WorkPostedWhileDeliveringWaitsForTheNextDelivery) {
  MainThreadQueue queue;
  std::string ran;
  queue.Post([&] {
    ran += "first";
    queue.Post([&] { ran += "+second"; });
  });
  queue.Deliver();
  EXPECT_EQ(ran, "first");
  queue.Deliver();
  EXPECT_EQ(ran, "first+second");
}

TEST(MainThreadQueue, WaitingWorkKeepsItsPlaceAheadOfWorkPostedLater) {
  MainThreadQueue queue;
  std::string ran;
  queue.Post([&] { ran += "1"; }, 2);
  queue.Deliver();
  queue.Post([&] { ran += "2"; });
  queue.Deliver();
  EXPECT_EQ(ran, "12");
}

}  // namespace
}  // namespace engine
