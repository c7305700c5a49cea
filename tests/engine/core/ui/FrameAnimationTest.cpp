/*
 * Plays sprite animations on an image and checks which sprite shows after each simulated frame.
 * The fixture registers two animations and collects the completion callbacks. Shown steps the
 * world and samples the image, and Repeat and Join spell out the expected sequence as runs of
 * equal sprites. Play must come before Shown, as it picks the animation that the frames then
 * advance.
 */
#include "engine/core/ui/FrameAnimation.h"

#include <gtest/gtest.h>

#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

// 10 frames a second over a 60 Hz clock: each sprite shows for 6 frames.
struct AnimationFixture : testing::UiFixture {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = MakeImage("Hero", canvas.GetTransform(), {0.f, 0.f}, {100.f, 100.f});
  FrameAnimation& animation = image.GetGameObject().AddComponent<FrameAnimation>();
  std::vector<std::string> completed;

  AnimationFixture() {
    animation.AddAnimation("attack", {{"Hero/a0", "Hero/a1", "Hero/a2"}, 10.f});
    animation.AddAnimation("idle", {{"Hero/i0", "Hero/i1"}, 10.f});
    // The callback holds a pointer to this fixture, so the fixture has to stay where it was built.
    animation.onComplete = [this](const std::string& name) { completed.push_back(name); };
  }

  // The sprite shown after each of `frames` frames.
  std::vector<std::string> Shown(int frames) {
    // Sampling comes after the step, so the first entry is the state after one frame, not the one
    // Play left.
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      Frame();
      shown.push_back(image.sprite.texture);
    }
    return shown;
  }
};

std::vector<std::string> Repeat(const std::string& sprite, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), sprite);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> pieces) {
  std::vector<std::string> all;
  for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

TEST(FrameAnimationTest, OneShotHoldsItsLastFrameAndCompletesOnce) {
  AnimationFixture f;
  f.animation.Play("attack", false);
  // Play shows the first sprite at once, before any frame has run.
  EXPECT_EQ(f.image.sprite.texture, "Hero/a0");
  const std::vector<std::string> shown = f.Shown(20);
  // The sixth frame reaches 0.1 s and already shows a1, so a0 is sampled only 5 times. The last
  // sprite is due to end at frame 18 but holds to frame 20, giving 5 + 6 + 9.
  EXPECT_EQ(shown, Join({Repeat("Hero/a0", 5), Repeat("Hero/a1", 6), Repeat("Hero/a2", 9)}));
  EXPECT_EQ(f.completed, (std::vector<std::string>{"attack"}));
  EXPECT_FALSE(f.animation.IsPlaying());
}

TEST(FrameAnimationTest, LoopWrapsAndNeverCompletes) {
  AnimationFixture f;
  f.animation.Play("idle", true);
  const std::vector<std::string> shown = f.Shown(24);
  // Each pass takes 12 frames, so i0 returns at frames 12 and 24. The last run is therefore a
  // single sample.
  EXPECT_EQ(shown, Join({Repeat("Hero/i0", 5), Repeat("Hero/i1", 6), Repeat("Hero/i0", 6), Repeat("Hero/i1", 6),
                         Repeat("Hero/i0", 1)}));
  EXPECT_TRUE(f.completed.empty());
  EXPECT_TRUE(f.animation.IsPlaying());
}

TEST(FrameAnimationTest, PausedGameStopsScaledAnimationsOnly) {
  AnimationFixture f;
  f.world.GetTime().SetTimeScale(0.f);
  f.animation.Play("attack", false);
  f.Shown(30);
  EXPECT_EQ(f.animation.CurrentFrame(), 0);

  // Changed while the animation is playing, and it takes effect without another Play. Thirty
  // frames are 0.5 s, more than the 0.3 s that the three sprites need.
  f.animation.useUnscaledTime = true;
  f.Shown(30);
  EXPECT_EQ(f.completed, (std::vector<std::string>{"attack"}));
}

TEST(FrameAnimationTest, UnknownAnimationLeavesTheCurrentOnePlaying) {
  AnimationFixture f;
  f.animation.Play("idle", true);
  // An unregistered name is ignored: it neither stops nor replaces what is playing.
  f.animation.Play("dance", true);
  EXPECT_EQ(f.animation.CurrentAnimation(), "idle");
  EXPECT_TRUE(f.animation.IsPlaying());
}

}  // namespace
}  // namespace engine
