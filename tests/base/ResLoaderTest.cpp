/*
 * Checks the front through which assets are loaded by type, at once or on a later frame. The type
 * asked for selects the kind of asset, and a missing one gives an empty result. Direct loads log a
 * miss, while asynchronous ones only report it to their callback. Asynchronous loads run on the
 * module root, so its template has to be registered first. The loader behind the front can be
 * replaced, and one test does so to see which requests reach it and how its answers are treated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/World.h"
#include "base/ResLoader.h"
#include "tests/base/ShellFixture.h"

namespace riftguard {
namespace {

class ResLoaderTest : public testing::ShellFixture {
 protected:
  void RegisterBuiltIns() {
    engine::ResourceStore& store = app.App().Resources();
    store.RegisterTemplate("Prefab/View/Panel", [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
      return world.CreateGameObject("Panel", parent);
    });
    // One pixel wide and two high, at four bytes a pixel, makes the 8 bytes given. The uneven size
    // lets a test tell height from width.
    store.RegisterGeneratedImage("Texture/Skill/3", 1, 2, std::vector<std::uint8_t>(8, 255));
    store.RegisterFontAlias("Fonts/English");
    store.RegisterGeneratedAudio("Audio/Sound/hit", std::vector<float>{0.f, 0.5f}, 8000);
    store.RegisterMaterial("Material/BeAttackMaterial", engine::MaterialAsset{engine::Color::Black(), engine::BlendMode::Alpha});
  }
};

TEST_F(ResLoaderTest, LoadsEveryKindByItsType) {
  // Written with its extension but loaded without it.
  WriteAsset("Tables/Sample.txt", "id\tname\n");
  RegisterBuiltIns();

  EXPECT_EQ(ResLoader::Load<std::string>("Tables/Sample"), std::optional<std::string>("id\tname\n"));
  EXPECT_TRUE(ResLoader::Load<engine::GameObject>("Prefab/View/Panel"));
  const auto sprite = ResLoader::Load<engine::SpriteAsset>("Texture/Skill/3");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->height, 2);
  const auto font = ResLoader::Load<engine::FontAsset>("Fonts/English");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->path, "Fonts/English");
  const auto clip = ResLoader::Load<engine::AudioClipAsset>("Audio/Sound/hit");
  // The samples are held through a pointer, so it is checked before it is followed.
  ASSERT_TRUE(clip && clip->samples);
  EXPECT_EQ(clip->samples->size(), 2u);
  EXPECT_EQ(ResLoader::Load<engine::MaterialAsset>("Material/BeAttackMaterial"),
            (engine::MaterialAsset{engine::Color::Black(), engine::BlendMode::Alpha}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(ResLoaderTest, MissingAssetOfAnyKindIsLoggedAndGivesNothing) {
  const std::string line = "<color=red>资源加载内容出错：Prefab/Missing</color>";
  EXPECT_FALSE(ResLoader::Load<std::string>("Prefab/Missing"));
  EXPECT_FALSE(ResLoader::Load<engine::GameObject>("Prefab/Missing"));
  EXPECT_FALSE(ResLoader::Load<engine::SpriteAsset>("Prefab/Missing"));
  EXPECT_FALSE(ResLoader::Load<engine::FontAsset>("Prefab/Missing"));
  EXPECT_FALSE(ResLoader::Load<engine::AudioClipAsset>("Prefab/Missing"));
  EXPECT_FALSE(ResLoader::Load<engine::MaterialAsset>("Prefab/Missing"));
  // One identical line for each of the six loads, since the message names the path and not the
  // kind.
  EXPECT_EQ(logged, std::vector<std::string>(6, line));
}

TEST_F(ResLoaderTest, LoadAndInstantiateBuildsUnderTheParentOrGivesNothing) {
  RegisterBuiltIns();
  engine::GameObject& canvas = World().CreateGameObject("UICanvas");
  engine::GameObject* panel = ResLoader::LoadAndInstantiate("Prefab/View/Panel", &canvas.GetTransform());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Parent(), &canvas);

  EXPECT_EQ(ResLoader::LoadAndInstantiate("Prefab/View/Missing", &canvas.GetTransform()), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"<color=red>资源加载内容出错：Prefab/View/Missing</color>"});
  // Only the panel made above is there: the failed load left nothing behind under the parent.
  EXPECT_EQ(canvas.GetTransform().ChildCount(), 1u);
}

TEST_F(ResLoaderTest, AsyncLoadsAnswerOnALaterFrameOnTheModuleRoot) {
  WriteAsset("Tables/Sample.txt", "rows");
  RegisterBuiltIns();
  RegisterModuleTemplate();

  std::vector<std::string> answers;
  // The callback gets a pointer to the asset, or null when there is none.
  ResLoader::LoadAsync<std::string>("Tables/Sample", [&](const std::string* text) {
    answers.push_back(text ? *text : "none");
  });
  ResLoader::LoadAsync<engine::GameObject>("Prefab/View/Panel", [&](const engine::TemplateBuilder* builder) {
    answers.push_back(builder ? "template" : "none");
  });
  ResLoader::LoadAsync<std::string>("Tables/Missing", [&](const std::string* text) {
    answers.push_back(text ? *text : "none");
  });
  ASSERT_NE(ModuleRoot::Singleton(), nullptr);
  EXPECT_EQ(ResLoader::RoutineRunner(), ModuleRoot::Singleton());
  // No answer may arrive inside the LoadAsync call itself, so callers can rely on their callback
  // running later. The answers then come in the order of the requests.
  EXPECT_TRUE(answers.empty());

  app.Frames(3);
  EXPECT_EQ(answers, (std::vector<std::string>{"rows", "template", "none"}));
  EXPECT_TRUE(logged.empty());  // a missing asset is not logged on this path
}

// With no template there is no root to run the load on. The callback is still called, at once and
// with null, so the caller is not left waiting. The one logged line is about the root, not the
// table.
TEST_F(ResLoaderTest, AsyncLoadWithoutAModuleRootAnswersNothing) {
  bool answered = false;
  ResLoader::LoadAsync<std::string>("Tables/Sample", [&](const std::string* text) {
    answered = true;
    EXPECT_EQ(text, nullptr);
  });
  EXPECT_TRUE(answered);
  EXPECT_EQ(logged, std::vector<std::string>{"<color=red>资源加载内容出错：Prefab/Module</color>"});
}

// Records what the facade asks of it.
class RecordingLoader final : public ResLoader {
 public:
  // Keeps a reference to the caller's list, which therefore has to outlive the loader.
  explicit RecordingLoader(std::vector<std::string>& asked) : m_asked(asked) {}
  LoadedAsset LoadRes(std::string_view path, engine::ResourceKind) override {
    m_asked.emplace_back(path);
    // Returns text whatever kind was asked for, so a test can see how the front treats an answer
    // of the wrong type.
    return std::string("from the replacement");
  }
  void LoadResAsync(std::string path, engine::ResourceKind, AsyncDone callBack) override {
    m_asked.push_back("async " + path);
    // Calls back before returning, so no frame and no module root are needed.
    callBack(std::string("later"));
  }

 private:
  std::vector<std::string>& m_asked;
};

TEST_F(ResLoaderTest, SetLoadModeReplacesTheLoaderUntilReset) {
  std::vector<std::string> asked;
  ResLoader::SetLoadMode(std::make_unique<RecordingLoader>(asked));
  EXPECT_EQ(ResLoader::Load<std::string>("Tables/Any"), std::optional<std::string>("from the replacement"));
  // The loader was asked, but it answered with text. The front has to drop an asset that does not
  // match the requested type.
  EXPECT_FALSE(ResLoader::Load<engine::SpriteAsset>("Texture/Any"));  // not a sprite
  std::string later;
  ResLoader::LoadAsync<std::string>("Tables/Later", [&](const std::string* text) { later = *text; });
  // Null brings the standard loader back. The setting is static, so leaving the replacement in
  // place would affect later tests and keep a reference to a list that is gone.
  ResLoader::SetLoadMode(nullptr);

  EXPECT_EQ(asked, (std::vector<std::string>{"Tables/Any", "Texture/Any", "async Tables/Later"}));
  EXPECT_EQ(later, "later");
  EXPECT_FALSE(ResLoader::Load<std::string>("Tables/Any"));  // the store again
}

}  // namespace
}  // namespace riftguard
