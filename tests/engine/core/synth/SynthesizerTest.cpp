/*
 * Renders recipes to samples and checks what can be measured in them: length, loudness, quiet
 * ends, a smooth loop join and repeatability. The envelope is tested on its own first, as a plain
 * function of duration and time, because its stages can be worked out by hand. The sound tests
 * then run whole recipes through the synthesizer at one shared sample rate.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/synth/Synthesizer.h"

namespace engine {
namespace {

constexpr int kRate = 22050;

// Takes absolute values so that a negative swing counts as much as a positive one; an empty clip
// gives 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0.f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

struct LengthCase {
  float duration;
  int sampleRate;
  std::size_t samples;
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c) {
  return out << c.duration << " s at " << c.sampleRate << " Hz";
}

class SynthLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SynthLengthTest, GivesDurationTimesRateSamples) {
  SynthRecipe recipe;
  recipe.duration = GetParam().duration;
  EXPECT_EQ(Synthesize(recipe, GetParam().sampleRate).size(), GetParam().samples);
}

// 0.2 s at 22050 Hz is 4410 samples, and a third of a second at 44100 Hz is 14700. A zero or
// negative duration or rate must give an empty clip, as a negative count turned into a size would
// be enormous.
INSTANTIATE_TEST_SUITE_P(Lengths, SynthLengthTest,
                         ::testing::Values(LengthCase{0.2f, 22050, 4410}, LengthCase{1.f / 3.f, 44100, 14700},
                                           LengthCase{0.f, 22050, 0}, LengthCase{-1.f, 22050, 0},
                                           LengthCase{0.5f, 0, 0}, LengthCase{0.5f, -8000, 0}));

struct EnvelopeCase {
  const char* name;
  Envelope envelope;
  float duration;
  float seconds;
  float level;
};

std::ostream& operator<<(std::ostream& out, const EnvelopeCase& c) { return out << c.name; }

class EnvelopeTest : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeTest, FollowsItsStages) {
  const EnvelopeCase& c = GetParam();
  EXPECT_NEAR(EnvelopeLevel(c.envelope, c.duration, c.seconds), c.level, 1e-4f);
}

// attack 0.1, decay 0.2 down to 0.5, release over the last 0.4 of 1 s.
constexpr Envelope kAdsr{0.1f, 0.2f, 0.5f, 0.4f};

// With kAdsr over 1 s, time 0.2 is halfway through the decay from 1 to 0.5, hence 0.75. The
// release starts at 1 - 0.4 = 0.6, so at 0.8 half of the sustain level is left: 0.25. In
// "releaseDuringAttack" both stages span the whole 0.1 s, and 0.5 * 0.5 gives 0.25. The last case
// has stages of zero length, which must be skipped rather than divided by.
INSTANTIATE_TEST_SUITE_P(
    Stages, EnvelopeTest,
    ::testing::Values(EnvelopeCase{"silentAtStart", kAdsr, 1.f, 0.f, 0.f},
                      EnvelopeCase{"halfwayUp", kAdsr, 1.f, 0.05f, 0.5f},
                      EnvelopeCase{"peakAfterAttack", kAdsr, 1.f, 0.1f, 1.f},
                      EnvelopeCase{"halfwayDown", kAdsr, 1.f, 0.2f, 0.75f},
                      EnvelopeCase{"sustains", kAdsr, 1.f, 0.5f, 0.5f},
                      EnvelopeCase{"halfReleased", kAdsr, 1.f, 0.8f, 0.25f},
                      EnvelopeCase{"silentAtEnd", kAdsr, 1.f, 1.f, 0.f},
                      EnvelopeCase{"silentPastEnd", kAdsr, 1.f, 1.5f, 0.f},
                      // The release starts before the attack is done: it scales the rise.
                      EnvelopeCase{"releaseDuringAttack", Envelope{0.1f, 0.f, 1.f, 0.1f}, 0.1f, 0.05f, 0.25f},
                      EnvelopeCase{"noAttackStartsFull", Envelope{0.f, 0.f, 0.7f, 0.f}, 1.f, 0.f, 0.7f}));

class FamilySoundTest : public ::testing::TestWithParam<SoundFamily> {};

TEST_P(FamilySoundTest, IsAudibleBoundedAndEndsQuietly) {
  const SynthRecipe recipe = RecipeForFamily(GetParam());
  const std::vector<float> samples = Synthesize(recipe, kRate);
  // Stops the test here on an empty clip, since front() and back() below need at least one sample.
  ASSERT_FALSE(samples.empty());
  const float peak = Peak(samples);
  EXPECT_GT(peak, 0.1f);
  // The volume is a ceiling for the finished mix; the small margin only allows for float rounding.
  EXPECT_LE(peak, recipe.volume + 1e-5f);
  if (recipe.loop) return;  // a music bed has no fade; see the loop test
  EXPECT_LT(std::abs(samples.front()), 0.05f) << "clicks on start";
  EXPECT_LT(std::abs(samples.back()), 0.05f) << "clicks on stop";
}

INSTANTIATE_TEST_SUITE_P(Families, FamilySoundTest,
                         ::testing::Values(SoundFamily::Click, SoundFamily::Hit, SoundFamily::Whoosh, SoundFamily::Zap,
                                           SoundFamily::Chime, SoundFamily::Thud, SoundFamily::Fanfare,
                                           SoundFamily::Fall, SoundFamily::Pad));

TEST(SynthesizerTest, LoopJoinsItsEndToItsStart) {
  // Snapped to whole cycles, the step from the last sample back to the first
  // is no bigger than any step inside the clip.
  SynthRecipe recipe = RecipeForFamily(SoundFamily::Pad);
  recipe.tone.startFrequency = 217.3f;  // not a whole number of cycles before snapping
  const std::vector<float> samples = Synthesize(recipe, kRate);
  float largestStep = 0.f;
  // The largest jump between neighbouring samples is the yardstick for the join: a bigger one
  // would be heard as a click on each pass of the loop.
  for (std::size_t i = 1; i < samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
  EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 1.01f);
}

TEST(SynthesizerTest, SameRecipeGivesSameSamples) {
  for (SoundFamily family : {SoundFamily::Hit, SoundFamily::Whoosh, SoundFamily::Pad}) {
    const SynthRecipe recipe = RecipeForFamily(family);
    // Rendering twice from one recipe must start from the same state both times, noise included.
    EXPECT_EQ(Synthesize(recipe, kRate), Synthesize(recipe, kRate));
  }
}

TEST(SynthesizerTest, NoiseSeedChangesTheSound) {
  SynthRecipe a = RecipeForFamily(SoundFamily::Whoosh);
  SynthRecipe b = a;
  // The seed is the only difference between the two recipes, so the samples can differ for no
  // other reason.
  b.seed = a.seed + 1;
  EXPECT_NE(Synthesize(a, kRate), Synthesize(b, kRate));
}

TEST(SynthesizerTest, GeneratorForNameMatchesItsRecipe) {
  const AudioGenerator generator = GeneratorForName("Audio/Sound/click");
  // The name is fixed when the generator is made, but the sample rate is only given when it is
  // called.
  EXPECT_EQ(generator(kRate), Synthesize(RecipeForName("Audio/Sound/click"), kRate));
}

}  // namespace
}  // namespace engine
