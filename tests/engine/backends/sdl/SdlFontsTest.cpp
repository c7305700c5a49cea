/*
 * Checks how fonts are found, put in order and measured. A language gives an ordered list of
 * families, the system search turns families into files, and a FontLibrary builds chains in which
 * the first face that covers a character supplies it. Asset paths without a font file of their own
 * share the default chain. SDL_ttf has to be running while a library is in use, which
 * FontChainTest takes care of. The expected faces depend on fonts installed on the machine.
 */
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlTextMetrics.h"
#include "engine/backends/sdl/SystemFonts.h"
#include "engine/core/files/FileSystem.h"
#include "engine/core/resources/ResourceStore.h"
#include "tests/engine/backends/sdl/OffscreenSdl.h"

namespace engine {
namespace {

const std::string kSc = "Noto Sans CJK SC", kTc = "Noto Sans CJK TC", kJp = "Noto Sans CJK JP";

struct OrderCase {
  const char* language;
  std::vector<std::string> leading;  // the CJK faces, in order
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.language; }

class FontOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FontOrderTest, LanguageDecidesWhichFaceLeads) {
  std::vector<std::string> expected = GetParam().leading;
  // Each list ends with the same two fallbacks, so the cases need to give only the part that
  // changes.
  expected.insert(expected.end(), {"DejaVu Sans", std::string(kGenericSansFamily)});
  EXPECT_EQ(FamiliesForLanguage(GetParam().language), expected);
}

// English and an unknown language get the same order as "cn".
INSTANTIATE_TEST_SUITE_P(Languages, FontOrderTest,
                         ::testing::Values(OrderCase{"cn", {kSc, kTc, kJp}}, OrderCase{"tc", {kTc, kSc, kJp}},
                                           OrderCase{"jp", {kJp, kSc, kTc}}, OrderCase{"en", {kSc, kTc, kJp}},
                                           OrderCase{"unknown", {kSc, kTc, kJp}}));

TEST(SystemFontsTest, FindsEachCjkFaceInsideTheCollection) {
  // Five names give three files: the unknown family is left out, the repeated one counts once, and
  // the order asked for is kept.
  const std::vector<FontFile> files = FindSystemFonts({kTc, "No Such Family", kSc, kTc, kJp});
  ASSERT_EQ(files.size(), 3u) << "is fonts-noto-cjk installed?";
  EXPECT_EQ(files[0].family, kTc);
  EXPECT_EQ(files[1].family, kSc);
  EXPECT_EQ(files[2].family, kJp);
  EXPECT_EQ(files[0].path, files[1].path) << "one .ttc holds them all";
  // The faces share one path, so a path alone does not identify a face; the index inside the
  // collection is needed too.
  EXPECT_NE(files[0].index, files[1].index);
  EXPECT_NE(files[1].index, files[2].index);
}

// SDL_ttf without a window.
class FontChainTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  // The libraries are locals of the tests, so their fonts are gone before SDL_ttf shuts down here.
  void TearDown() override { TTF_Quit(); }
};

TEST_F(FontChainTest, MissingGlyphsComeFromTheNextFace) {
  FontLibrary fonts(FindSystemFonts({kSc, "DejaVu Sans"}));
  const FontChain& chain = fonts.DefaultChain();
  ASSERT_EQ(chain.Faces().size(), 2u);
  EXPECT_EQ(chain.FaceFor(U'你')->File().family, kSc);
  // Both faces have this letter, so this shows that the earlier one wins.
  EXPECT_EQ(chain.FaceFor(U'A')->File().family, kSc);
  EXPECT_EQ(chain.FaceFor(U'\u05D0')->File().family, "DejaVu Sans");  // Hebrew alef: not in Noto CJK
  // A private-use code point and three control characters, which no face in the chain may claim.
  for (char32_t none : {U'\U0010FFFD', U'\n', U'\t', U'\u0085'}) {
    EXPECT_FALSE(chain.Covers(none)) << static_cast<std::uint32_t>(none);
    EXPECT_EQ(chain.Advance(none, 20.f), 0.f) << "nothing is drawn there, so it takes no room";
  }
}

TEST_F(FontChainTest, EachLanguageLeadsWithItsOwnFace) {
  for (const auto& [language, family] : {std::pair{"cn", kSc}, {"tc", kTc}, {"jp", kJp}, {"en", kSc}}) {
    FontLibrary fonts(language);
    const FontChain& chain = fonts.DefaultChain();
    // The three CJK faces and DejaVu Sans make four. This is a lower bound, since what the generic
    // family resolves to depends on the system.
    ASSERT_GE(chain.Faces().size(), 4u) << language;
    EXPECT_EQ(chain.Faces().front()->File().family, family) << language;
    // Shared characters take the leading face's shape (the full-width comma sits differently).
    EXPECT_EQ(chain.FaceFor(U'，')->File().family, family) << language;
  }
}

TEST_F(FontChainTest, MetricsScaleLinearlyWithSize) {
  FontLibrary fonts("cn");
  const SdlTextMetrics metrics(fonts);
  for (char32_t c : {U'你', U'W', U'i', U' '}) {
    const float small = metrics.Advance("", 10.f, c);
    EXPECT_GT(small, 0.f) << static_cast<std::uint32_t>(c);
    // From 10 to 40 is a factor of 4, and it must hold to float precision. Advances rounded to
    // whole pixels at each size would break it.
    EXPECT_FLOAT_EQ(metrics.Advance("", 40.f, c), 4.f * small) << static_cast<std::uint32_t>(c);
  }
  EXPECT_NEAR(metrics.Advance("", 32.f, U'你'), 32.f, 0.5f) << "CJK characters are one em wide";
  EXPECT_LT(metrics.Advance("", 32.f, U'i'), metrics.Advance("", 32.f, U'W'));
  // A line needs room below the baseline as well, so its height must exceed the ascent.
  EXPECT_GT(metrics.LineHeight("", 32.f), metrics.Ascent("", 32.f));
  EXPECT_GT(metrics.Ascent("", 32.f), 0.5f * 32.f);
  EXPECT_FLOAT_EQ(metrics.LineHeight("Fonts/TaoBaoMaiCaiTi-Regular", 32.f), metrics.LineHeight("", 32.f));
}

TEST_F(FontChainTest, AFontFileUnderTheAssetRootLeadsItsPath) {
  const std::vector<FontFile> dejavu = FindSystemFonts({"DejaVu Sans"});
  ASSERT_EQ(dejavu.size(), 1u);
  testing::TempFolder assets("fonts");
  std::filesystem::create_directories(assets.Path() / "Fonts");
  // A system font is copied under another name, so the asset's face can be told apart only by its
  // path, not by its family.
  std::filesystem::copy_file(dejavu[0].path, assets.Path() / "Fonts/English.ttf");
  FileSystem files;
  files.SetAssetRoot(assets.Path());
  ResourceStore resources(files);

  FontLibrary fonts("cn");
  // Has to come before ChainFor, because the asset file is looked up through these resources.
  fonts.SetResources(&resources);
  const FontChain& english = fonts.ChainFor("Fonts/English");
  ASSERT_NE(&english, &fonts.DefaultChain());
  EXPECT_EQ(english.FaceFor(U'W')->File().path, (assets.Path() / "Fonts/English.ttf").string());
  // The letter is wider in one face than in the other, which shows that the measurements come from
  // the copied file too.
  EXPECT_NE(english.Advance(U'W', 32.f), fonts.DefaultChain().Advance(U'W', 32.f));
  EXPECT_TRUE(english.Covers(U'你')) << "the system faces stay behind it";
  // Addresses are compared, not contents: a path without a font file must return the very same
  // chain object as the default.
  EXPECT_EQ(&fonts.ChainFor("Fonts/TaoBaoMaiCaiTi-Regular"), &fonts.DefaultChain());
  EXPECT_EQ(&fonts.ChainFor(""), &fonts.DefaultChain());
}

}  // namespace
}  // namespace engine
