/*
 * Checks how a material's JSON text becomes a MaterialAsset and how the store treats a file that
 * does not parse. The format tests call ParseMaterial() directly, which returns the asset or else
 * nullopt with a reason in the error string. The store test follows the same failure from a file
 * on disk to the log, then repairs the file and loads again.
 */
#include <gtest/gtest.h>

#include "engine/core/resources/MaterialFormat.h"
#include "engine/core/resources/ResourceStore.h"
#include "tests/engine/core/resources/ResourceTestSupport.h"

namespace engine {
namespace {

TEST(MaterialFormatTest, ReadsTintAndBlendWithDefaultsForMissingKeys) {
  struct Case {
    const char* text;
    MaterialAsset expected;
  };
  // A missing tint reads as white and a missing blend as alpha, independently of each other, so an
  // empty object is a valid material.
  const Case cases[] = {
      {R"({"tint": [1, 0.5, 0.25, 0.75], "blend": "additive"})", {{1, 0.5f, 0.25f, 0.75f}, BlendMode::Additive}},
      {R"({"blend": "alpha"})", {Color::White(), BlendMode::Alpha}},
      {R"({"tint": [2, 2, 2, 1]})", {{2, 2, 2, 1}, BlendMode::Alpha}},  // over-bright tints are allowed
      {"{}", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(ParseMaterial(c.text, error), c.expected);
    EXPECT_EQ(error, "");
  }
}

TEST(MaterialFormatTest, SaysWhyADocumentIsRefused) {
  struct Case {
    const char* text;
    const char* reason;  // part of the error
  };
  // Byte positions count from 1. The first text is 22 bytes long and stops after a comma, so the
  // error is at byte 23, one past its end; in the second, the x is the tenth byte. A misspelt key
  // is refused rather than ignored, since it would otherwise silently leave the default in place.
  const Case cases[] = {
      {R"({"tint": [1, 1, 1, 1],)", "not valid JSON at byte 23"},
      {R"({"tint": x})", "not valid JSON at byte 10"},
      {"", "not valid JSON at byte 1"},
      {"[1, 1, 1, 1]", "not a JSON object"},
      {R"({"tint": [1, 1, 1]})", "\"tint\" must be an array of 4 numbers"},
      {R"({"tint": [1, 1, "1", 1]})", "\"tint\" must be an array of 4 numbers"},
      {R"({"blend": "multiply"})", "\"blend\" must be"},
      {R"({"blend": 1})", "\"blend\" must be"},
      {R"({"tnt": [1, 1, 1, 1]})", "unknown key \"tnt\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(ParseMaterial(c.text, error), std::nullopt);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(MaterialStoreTest, AFileThatDoesNotParseIsLoggedWithItsPathAndGivesNothing) {
  test::AssetFolder assets;
  FileSystem files;
  files.SetAssetRoot(assets.Root());
  ResourceStore store(files);
  assets.Write("Material/Glow.mat.json", R"({"tint": x})");
  // With a built-in under the same path, a fallback would show up as a returned value instead of
  // nullopt.
  store.RegisterMaterial("Material/Glow", MaterialAsset{});

  const test::LogCapture log;
  EXPECT_EQ(store.LoadMaterial("Material/Glow"), std::nullopt) << "a broken file is not hidden by the built-in";
  ASSERT_EQ(log.Errors().size(), 1u);
  const std::string& message = log.Errors()[0];
  EXPECT_NE(message.find((assets.Root() / "Material/Glow.mat.json").string()), std::string::npos) << message;
  EXPECT_NE(message.find("at byte 10"), std::string::npos) << message;

  // Fixing the file is enough: a failed parse is not cached.
  assets.Write("Material/Glow.mat.json", R"({"blend": "additive"})");
  EXPECT_EQ(store.LoadMaterial("Material/Glow"), (MaterialAsset{Color::White(), BlendMode::Additive}));
}

}  // namespace
}  // namespace engine
