/*
 * Checks how a sound name leads to a family, from there to a recipe, and in the end to samples.
 * Families are compared directly. Recipes are judged by their loop flag, their duration and the
 * samples rendered from them at 8000 Hz, so their tuning can change without breaking these tests
 * as long as those bounds and differences hold.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/synth/Synthesizer.h"

namespace engine {
namespace {

struct FamilyCase {
  const char* name;
  SoundFamily family;
};

// Lets GoogleTest print the case name when a case fails; without it the parameter would be shown
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const FamilyCase& c) { return out << c.name; }

class FamilyForNameTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyForNameTest, PicksTheFittingFamily) { EXPECT_EQ(FamilyForName(GetParam().name), GetParam().family); }

INSTANTIATE_TEST_SUITE_P(
    Names, FamilyForNameTest,
    ::testing::Values(FamilyCase{"Audio/Music/music_main", SoundFamily::Pad},
                      FamilyCase{"music_battle", SoundFamily::Pad}, FamilyCase{"BGM_Boss", SoundFamily::Pad},
                      FamilyCase{"Audio/Sound/click", SoundFamily::Click},
                      FamilyCase{"Audio/Sound/leveup", SoundFamily::Fanfare},
                      FamilyCase{"win", SoundFamily::Fanfare}, FamilyCase{"lose", SoundFamily::Fall},
                      // "swing" holds "win" but is a swing.
                      FamilyCase{"sword_swing", SoundFamily::Whoosh},
                      // "strike" alone is a hit; lightning wins.
                      FamilyCase{"lightning_strike", SoundFamily::Zap}, FamilyCase{"Hit", SoundFamily::Hit},
                      FamilyCase{"coin", SoundFamily::Chime}, FamilyCase{"explosion", SoundFamily::Thud}));

TEST(RecipeForNameTest, MusicLoopsLongAndEffectsAreShort) {
  for (const char* name : {"Audio/Music/music_main", "Audio/Music/music_battle", "bgm"}) {
    const SynthRecipe recipe = RecipeForName(name);
    EXPECT_TRUE(recipe.loop) << name;
    EXPECT_GE(recipe.duration, 4.f) << name;
  }
  // An unknown name has to keep the same bounds as a known effect: no loop, and longer than 0.02 s
  // but shorter than 1.5 s.
  for (const char* name : {"click", "leveup", "hit", "whatever_this_is", "Audio/Sound/skill_3"}) {
    const SynthRecipe recipe = RecipeForName(name);
    EXPECT_FALSE(recipe.loop) << name;
    EXPECT_GT(recipe.duration, 0.02f) << name;
    EXPECT_LT(recipe.duration, 1.5f) << name;
  }
}

TEST(RecipeForNameTest, IsDeterministicAndIgnoresCase) {
  // The samples are compared exactly, so any state carried from one call to the next would show up
  // here.
  const std::vector<float> once = Synthesize(RecipeForName("Audio/Sound/hit_sword"), 8000);
  EXPECT_EQ(Synthesize(RecipeForName("Audio/Sound/hit_sword"), 8000), once);
  EXPECT_EQ(Synthesize(RecipeForName("AUDIO/SOUND/HIT_SWORD"), 8000), once);
}

TEST(RecipeForNameTest, NamesOfOneFamilyStillSoundDifferent) {
  // Same family, different hash: a different pitch, length or noise.
  ASSERT_EQ(FamilyForName("hit_sword"), FamilyForName("hit_axe"));
  // This only means something after the assertion above: two names of different families would
  // differ anyway.
  EXPECT_NE(Synthesize(RecipeForName("hit_sword"), 8000), Synthesize(RecipeForName("hit_axe"), 8000));
}

TEST(RecipeForNameTest, UnknownNamesStillGetAnEffect) {
  for (const char* name : {"", "x", "qwerty", "Audio/Sound/42"}) {
    const SoundFamily family = FamilyForName(name);
    // Pad is what the music names get, so an unmatched name, even an empty one, must not land
    // there.
    EXPECT_NE(family, SoundFamily::Pad) << name;
    EXPECT_EQ(FamilyForName(name), family) << name;
    EXPECT_FALSE(Synthesize(RecipeForName(name), 8000).empty()) << name;
  }
}

TEST(IsMusicNameTest, KnowsTheMusicFolders) {
  // The folder counts at the very start of the path as well as in the middle, and "bgm_1" needs no
  // folder.
  EXPECT_TRUE(IsMusicName("Music/theme"));
  EXPECT_TRUE(IsMusicName("audio/music/theme"));
  EXPECT_TRUE(IsMusicName("bgm_1"));
  EXPECT_FALSE(IsMusicName("Audio/Sound/click"));
  EXPECT_FALSE(IsMusicName(""));
}

}  // namespace
}  // namespace engine
