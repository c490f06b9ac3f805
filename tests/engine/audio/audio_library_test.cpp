/*
 * Checks that clips are looked up by name. A second clip added under a taken name replaces the
 * first without listing the name twice, Find answers an unknown name with null, and Get throws an
 * error that lists the names held.
 */
#include "engine/audio/audio_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "tests/engine/audio/recording_output.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::QuietClip;

TEST(AudioLibrary, FindsClipsByNameAndASecondClipOfANameReplacesTheFirst) {
  AudioLibrary library;
  library.Add(QuietClip("click", 0.1));
  library.Add(QuietClip("coin", 0.1));
  library.Add(QuietClip("click", 0.2));
  EXPECT_THAT(library.names(), ElementsAre("click", "coin"));
  // Length tells the two "click" clips apart.
  EXPECT_DOUBLE_EQ(library.Get("click")->length(), 0.2);
  EXPECT_EQ(library.Find("horn"), nullptr);
}

TEST(AudioLibrary, GettingAnUnknownClipNamesItAndTheClipsThereAre) {
  AudioLibrary library;
  library.Add(QuietClip("click", 0.1));
  library.Add(QuietClip("coin", 0.1));
  try {
    library.Get("klick");
    // Reached only if Get returns; otherwise a missing throw would pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "no audio clip named 'klick' (there are: click, coin)");
  }
}

}  // namespace
}  // namespace engine
