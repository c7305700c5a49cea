/*
 * Starts a fresh save, checks that the saved guide is 1, plays with PlayUntilSaved(2), prints the
 * returned steps and expects 3 to be saved.
 */
#include <gtest/gtest.h>

#include "tests/guide/GuidePlayer.h"

namespace riftguard {
namespace {

using testing::GuidePlayer;

TEST(GuidePlayThrough, AFreshSaveFollowsTheFirstBattleAndTheFirstDraw) {
  GuidePlayer player("guide-play");
  ASSERT_NE(GuidePlayer::Controller(), nullptr);
  EXPECT_EQ(GuidePlayer::SavedGuide(), 1);
  const auto steps = player.PlayUntilSaved(2);
  for (const auto& s : steps) std::printf("step %s\n", s.c_str());
  EXPECT_EQ(GuidePlayer::SavedGuide(), 3);
}

}  // namespace
}  // namespace riftguard
