/*
 * Drives a ResourceStore over a throwaway asset folder and checks which source answers a path: a
 * file on disk or something registered in code. Each test writes files or registers built-ins
 * first, then loads by a path without its extension and compares the result. The fixture's folder,
 * file system and store are built afresh for each test, so nothing cached carries over. Where a
 * refusal matters, a LogCapture takes over the log sink and its error lines are counted. The last
 * test builds objects from a template inside a World.
 */
#include "engine/core/resources/ResourceStore.h"

#include <gtest/gtest.h>

#include "engine/core/time/Clock.h"
#include "tests/engine/core/resources/ResourceTestSupport.h"

namespace engine {
namespace {

class ResourceStoreTest : public ::testing::Test {
 protected:
  // The body runs after the three members are built, so the store already exists when the root is
  // set. That works because the tests load nothing before this point.
  ResourceStoreTest() { files.SetAssetRoot(assets.Root()); }

  // Two pixels, opaque red then transparent.
  static std::vector<std::uint8_t> TwoPixels() { return {255, 0, 0, 255, 0, 0, 0, 0}; }

  // Declaration order matters: the store is built from files, so it must come after it.
  // Destruction runs backwards, which removes the folder from disk last.
  test::AssetFolder assets;
  FileSystem files;
  ResourceStore store{files};
};

TEST_F(ResourceStoreTest, BuiltinsAnswerWhenNoFileExists) {
  // 2 x 1 pixels at four bytes each need 8 bytes, which is what TwoPixels() returns.
  store.RegisterGeneratedImage("Texture/Placeholder", 2, 1, TwoPixels());
  store.RegisterFontAlias("Fonts/Chinese", "/usr/share/fonts/cjk.ttc");
  store.RegisterGeneratedAudio("Audio/Beep", std::vector<float>{0.f, 0.5f, -0.5f}, 8000);
  store.RegisterMaterial("Material/Glow", MaterialAsset{{1, 0.5f, 0, 1}, BlendMode::Additive});

  const auto sprite = store.LoadSprite("Texture/Placeholder");
  ASSERT_TRUE(sprite.has_value());
  // A built-in resolves to the very path it was registered under; a file resolves to its name with
  // the extension.
  EXPECT_EQ(sprite->resolvedPath, "Texture/Placeholder");
  EXPECT_EQ(sprite->width, 2);
  EXPECT_EQ(sprite->height, 1);
  ASSERT_NE(sprite->rgbaPixels, nullptr);
  EXPECT_EQ(*sprite->rgbaPixels, TwoPixels());

  const auto font = store.LoadFont("Fonts/Chinese");
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->path, "Fonts/Chinese");
  EXPECT_EQ(font->fileOnDisk, "/usr/share/fonts/cjk.ttc");

  const auto clip = store.LoadAudioClip("Audio/Beep");
  ASSERT_TRUE(clip.has_value());
  EXPECT_EQ(clip->resourcePath, "Audio/Beep");
  // A generated clip has samples and no file name. A clip from a file is the reverse: encoded
  // bytes and null samples.
  EXPECT_EQ(clip->fileOnDisk, "");
  EXPECT_EQ(clip->sampleRate, 8000);
  ASSERT_NE(clip->samples, nullptr);
  EXPECT_EQ(*clip->samples, (std::vector<float>{0.f, 0.5f, -0.5f}));

  EXPECT_EQ(store.LoadMaterial("Material/Glow"), (MaterialAsset{{1, 0.5f, 0, 1}, BlendMode::Additive}));

  for (const auto& [path, kind] : {std::pair{"Texture/Placeholder", ResourceKind::Sprite},
                                   {"Fonts/Chinese", ResourceKind::Font},
                                   {"Audio/Beep", ResourceKind::AudioClip},
                                   {"Material/Glow", ResourceKind::Material}}) {
    EXPECT_TRUE(store.Exists(path, kind)) << path;
  }
  // Built-ins have no file to be read from again, so an unload that dropped them would lose them
  // for good.
  store.UnloadUnused();
  EXPECT_TRUE(store.LoadSprite("Texture/Placeholder").has_value()) << "built-ins survive an unload";
}

TEST_F(ResourceStoreTest, AFileWinsOverABuiltinOfTheSamePath) {
  // Each file differs from the built-in registered below in a value the test can see, such as
  // width 16 against 2, so a mix-up cannot pass.
  assets.Write("Texture/Icon.png", test::PngHeader(16, 8));
  assets.Write("Fonts/Title.ttf", "font");
  assets.Write("Audio/Hit.wav", "RIFF");
  assets.Write("Material/Glow.mat.json", R"({"tint": [0, 0, 1, 1]})");
  store.RegisterGeneratedImage("Texture/Icon", 2, 1, TwoPixels());
  store.RegisterFontAlias("Fonts/Title", "/usr/share/fonts/other.ttf");
  store.RegisterGeneratedAudio("Audio/Hit", std::vector<float>{1.f}, 8000);
  store.RegisterMaterial("Material/Glow", MaterialAsset{{1, 0, 0, 1}, BlendMode::Additive});

  const auto sprite = store.LoadSprite("Texture/Icon");
  ASSERT_TRUE(sprite.has_value());
  EXPECT_EQ(sprite->resolvedPath, "Texture/Icon.png");
  EXPECT_EQ(sprite->width, 16);
  // PngHeader holds no picture data, so the width of 16 can only come from the header. The null
  // pixels show that loading a file's sprite does not fill them.
  EXPECT_EQ(sprite->rgbaPixels, nullptr);
  EXPECT_EQ(store.LoadFont("Fonts/Title")->fileOnDisk, (assets.Root() / "Fonts/Title.ttf").string());
  const auto clip = store.LoadAudioClip("Audio/Hit");
  EXPECT_EQ(clip->bytes, "RIFF");
  EXPECT_EQ(clip->samples, nullptr);
  // The file gives only a tint, and the blend mode comes out as Alpha, not the built-in's
  // Additive: the two sources are not merged.
  EXPECT_EQ(store.LoadMaterial("Material/Glow"), (MaterialAsset{{0, 0, 1, 1}, BlendMode::Alpha}));
}

TEST_F(ResourceStoreTest, AnImageWithoutAReadableHeaderIsLoggedAndGivesNothing) {
  // The header is 8 signature bytes, 4 of length, 4 of chunk name, 4 of width and 4 of height.
  // Cutting at 20 keeps the width and loses the height.
  assets.Write("Texture/Broken.png", test::PngHeader(16, 8).substr(0, 20));
  store.RegisterGeneratedImage("Texture/Broken", 2, 1, TwoPixels());
  const test::LogCapture log;
  EXPECT_EQ(store.LoadSprite("Texture/Broken"), std::nullopt) << "a broken file is not hidden by the built-in";
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Texture/Broken.png"), std::string::npos) << log.Errors()[0];
}

TEST_F(ResourceStoreTest, ASharedGeneratedImageKeepsTheMakersPixelsWithoutACopy) {
  const auto pixels = std::make_shared<const std::vector<std::uint8_t>>(TwoPixels());
  store.ShareGeneratedImage("Texture/Shared", 2, 1, pixels);
  const std::optional<SpriteAsset> sprite = store.LoadSprite("Texture/Shared");
  ASSERT_TRUE(sprite);
  // Compares addresses, not contents: an equal copy would fail here.
  EXPECT_EQ(sprite->rgbaPixels.get(), pixels.get());
  // Capturing starts only now, so the one error counted below belongs to the null pixels.
  const test::LogCapture log;
  store.ShareGeneratedImage("Texture/None", 2, 1, nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_FALSE(store.Exists("Texture/None", ResourceKind::Sprite));
}

TEST_F(ResourceStoreTest, RefusesAGeneratedImageWhosePixelsDoNotFitItsSize) {
  const test::LogCapture log;
  // 2 x 2 pixels need 16 bytes and only 8 are given.
  store.RegisterGeneratedImage("Texture/Bad", 2, 2, TwoPixels());
  // Here the byte count does match, 0 for 0 pixels, so the empty image has to be refused for its
  // size.
  store.RegisterGeneratedImage("Texture/Empty", 0, 0, {});
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_FALSE(store.Exists("Texture/Bad", ResourceKind::Sprite));
  EXPECT_FALSE(store.Exists("Texture/Empty", ResourceKind::Sprite));
}

TEST_F(ResourceStoreTest, GeneratesAudioOnceOnFirstLoad) {
  int runs = 0;
  store.RegisterGeneratedAudio(
      "Audio/Tone",
      [&runs](int sampleRate) {
        ++runs;
        // 22050 / 10 gives the 2205 samples expected below.
        return std::vector<float>(static_cast<std::size_t>(sampleRate / 10), 0.25f);
      },
      22050);
  EXPECT_EQ(runs, 0) << "nothing is synthesised for a clip never played";
  const auto first = store.LoadAudioClip("Audio/Tone");
  // The unload sits between the two loads to show that generated samples outlive it: the generator
  // does not run again and both clips point at the same buffer.
  store.UnloadUnused();
  const auto second = store.LoadAudioClip("Audio/Tone");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(first->sampleRate, 22050);
  EXPECT_EQ(first->samples->size(), 2205u);
  EXPECT_EQ(first->samples, second->samples);
}

TEST_F(ResourceStoreTest, UnloadUnusedMakesTheNextLoadReadTheFileAgain) {
  // Puts the version into each of the four files, so version 2 gives a width of 20 and a red tint
  // of 2.
  const auto writeAll = [this](int version) {
    const std::string v = std::to_string(version);
    assets.Write("Tables/HeroData.txt", "heroes v" + v);
    assets.Write("Texture/Icon.png", test::PngHeader(10 * static_cast<unsigned>(version), 4));
    assets.Write("Audio/Hit.ogg", "OggS v" + v);
    assets.Write("Material/Glow.mat.json", R"({"tint": [)" + v + ", 1, 1, 1]}");
  };
  const auto loadAll = [this] {
    return std::tuple(store.LoadText("Tables/HeroData"), store.LoadSprite("Texture/Icon")->width,
                      store.LoadAudioClip("Audio/Hit")->bytes, store.LoadMaterial("Material/Glow")->tint.r);
  };
  writeAll(1);
  const auto before = std::tuple(std::optional<std::string>("heroes v1"), 10, std::string("OggS v1"), 1.f);
  EXPECT_EQ(loadAll(), before);
  // The files change on disk while the store still holds version 1. Only the unload further down
  // lets version 2 through, for all four kinds at once.
  writeAll(2);
  EXPECT_EQ(loadAll(), before) << "loaded contents stay cached";
  store.UnloadUnused();
  EXPECT_EQ(loadAll(), std::tuple(std::optional<std::string>("heroes v2"), 20, std::string("OggS v2"), 2.f));
}

// A marker with no data, used to find the child that the template adds below its root.
struct Tagged : Component {};

TEST_F(ResourceStoreTest, InstantiatesARegisteredTemplateUnderTheParent) {
  FixedStepClock clock;
  World world(clock);
  // The builder has to pass the parent on to the root itself; the second object then hangs under
  // that root, not under the parent.
  store.RegisterTemplate("Prefab/Model/7", [](World& w, Transform* parent) -> GameObject& {
    GameObject& root = w.CreateGameObject("Model7", parent);
    w.CreateGameObject("Body", &root.GetTransform()).AddComponent<Tagged>();
    return root;
  });
  // Only the registry holds templates; a file by the same name is no template.
  assets.Write("Prefab/Module.txt", "not a template");

  GameObject& stage = world.CreateGameObject("Stage");
  GameObject* first = store.Instantiate(world, "Prefab/Model/7", &stage.GetTransform());
  GameObject* second = store.Instantiate(world, "Prefab/Model/7", &stage.GetTransform());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Name(), "Model7");
  EXPECT_EQ(first->Parent(), &stage);
  EXPECT_NE(first->GetComponentInChildren<Tagged>(), nullptr);
  EXPECT_EQ(stage.GetTransform().Children().size(), 2u);

  EXPECT_EQ(store.Instantiate(world, "Prefab/Module", nullptr), nullptr);
  EXPECT_EQ(store.LoadTemplate("Prefab/Module"), nullptr);
  // The stage plus two copies of two objects each makes 5, so the failed Instantiate left nothing
  // behind in the world.
  EXPECT_EQ(world.ObjectCount(), 5u);
}

}  // namespace
}  // namespace engine
