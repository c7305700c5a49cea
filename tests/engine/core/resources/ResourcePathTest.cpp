/*
 * Checks how a resource path without an extension is turned into a file, and which paths are
 * refused. The fixture fills an asset folder with competing names, and LoadedFile() brings the
 * loads of the different kinds down to one answer, the file picked, so that a single table can
 * cover them. Exists() is checked beside the loads and has to agree with them. Lookups that find
 * nothing stay silent, while refused paths are logged.
 */
#include <gtest/gtest.h>

#include "engine/core/resources/ResourceStore.h"
#include "tests/engine/core/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Names a kind in trace messages. The switch has no default, so compilers can warn when an
// enumerator is added; the return after it covers values outside the enum.
const char* KindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Text: return "text";
    case ResourceKind::Template: return "template";
    case ResourceKind::Sprite: return "sprite";
    case ResourceKind::Font: return "font";
    case ResourceKind::AudioClip: return "audio";
    case ResourceKind::Material: return "material";
  }
  return "?";
}

// Asset files whose text content is their own relative path, so a load shows
// which file it picked.
class ResourcePathTest : public ::testing::Test {
 protected:
  ResourcePathTest() {
    files.SetAssetRoot(assets.Root());
    // The names called Both and Late exist with several endings, so loading them shows which
    // ending is tried first.
    for (const char* name : {"Tables/HeroData.txt", "Data/config.json", "Data/ANIMDATA.bytes", "Data/README",
                             "Data/Both.txt", "Data/Both.json", "Data/Both.bytes", "Data/Both", "Data/Late.bytes",
                             "Data/Late", "Audio/Hit.ogg", "Audio/Step.wav", "Audio/Both.ogg", "Audio/Both.wav",
                             "Fonts/Title.ttf", "Fonts/Mono.otf", "Fonts/Set.ttc", "Fonts/Both.otf", "Fonts/Both.ttf"}) {
      assets.Write(name, name);
    }
    // Sprites need a readable header to load, so these cannot hold their own path as the others
    // do. The .jpg and .jpeg files hold PNG bytes too and are still expected to load: the contents
    // decide the format, not the extension.
    for (const char* name : {"Texture/Skill/1.png", "Texture/Skill/2.jpg", "Texture/Skill/3.jpeg",
                             "Texture/Skill/4.jpg", "Texture/Skill/4.png"}) {
      assets.Write(name, test::PngHeader(2, 2));
    }
    assets.Write("Material/Glow.mat.json", R"({"blend": "additive"})");
    // A folder with a text file's name, so that a lookup of Prefab/Folder meets an existing entry
    // that is not a file.
    std::filesystem::create_directories(assets.Root() / "Prefab" / "Folder.txt");
  }

  // The file a load of this kind picked, relative to the asset root.
  std::optional<std::string> LoadedFile(ResourceKind kind, std::string_view path) {
    switch (kind) {
      case ResourceKind::Text: return store.LoadText(path);
      case ResourceKind::Template: return store.LoadTemplate(path) ? std::optional("<template>"s) : std::nullopt;
      case ResourceKind::Sprite: {
        const auto sprite = store.LoadSprite(path);
        return sprite ? std::optional(sprite->resolvedPath) : std::nullopt;
      }
      case ResourceKind::Font: {
        const auto font = store.LoadFont(path);
        if (!font) return std::nullopt;
        EXPECT_EQ(font->path, path);
        return std::filesystem::relative(font->fileOnDisk, assets.Root()).string();
      }
      case ResourceKind::AudioClip: {
        const auto clip = store.LoadAudioClip(path);
        if (!clip) return std::nullopt;
        EXPECT_EQ(clip->resourcePath, path);
        // The clip's bytes are the file's own relative path, so this ties the reported location to
        // the contents actually read.
        EXPECT_EQ(std::filesystem::relative(clip->fileOnDisk, assets.Root()).string(), clip->bytes);
        return clip->bytes;
      }
      case ResourceKind::Material:
        // The fixture writes a single material file, so a successful load can have come from no
        // other.
        return store.LoadMaterial(path) ? std::optional("Material/Glow.mat.json"s) : std::nullopt;
    }
    return std::nullopt;
  }

  test::AssetFolder assets;
  FileSystem files;
  ResourceStore store{files};
};

TEST_F(ResourcePathTest, FindsTheFirstFileInExtensionOrder) {
  struct Case {
    ResourceKind kind;
    std::string path;
    std::optional<std::string> file;  // nullopt: nothing found
  };
  // Data/Both exists as .txt, .json, .bytes and without an ending, and .txt wins; Data/Late exists
  // as .bytes and bare, and .bytes wins. The bare name works for text but not for sprites, where
  // Texture/Skill/1.png is not found. Material/Glow.mat fails because the whole ending .mat.json
  // is added to the path given.
  const Case cases[] = {
      {ResourceKind::Text, "Tables/HeroData", "Tables/HeroData.txt"},
      {ResourceKind::Text, "Data/config", "Data/config.json"},
      {ResourceKind::Text, "Data/ANIMDATA", "Data/ANIMDATA.bytes"},
      {ResourceKind::Text, "Data/README", "Data/README"},
      {ResourceKind::Text, "Data/Both", "Data/Both.txt"},
      {ResourceKind::Text, "Data/Late", "Data/Late.bytes"},
      {ResourceKind::Text, "Tables/HeroData.txt", "Tables/HeroData.txt"},  // the exact name comes last
      {ResourceKind::Text, "Data/./config", "Data/config.json"},
      {ResourceKind::Text, "Tables", std::nullopt},  // a folder is no file
      {ResourceKind::Text, "Prefab/Folder", std::nullopt},
      {ResourceKind::Text, "Tables/Missing", std::nullopt},
      {ResourceKind::Text, "tables/herodata", std::nullopt},  // paths are case-sensitive
      {ResourceKind::Sprite, "Texture/Skill/1", "Texture/Skill/1.png"},
      {ResourceKind::Sprite, "Texture/Skill/2", "Texture/Skill/2.jpg"},
      {ResourceKind::Sprite, "Texture/Skill/3", "Texture/Skill/3.jpeg"},
      {ResourceKind::Sprite, "Texture/Skill/4", "Texture/Skill/4.png"},
      {ResourceKind::Sprite, "Tables/HeroData", std::nullopt},  // wrong kind
      {ResourceKind::Sprite, "Texture/Skill/1.png", std::nullopt},
      {ResourceKind::Font, "Fonts/Title", "Fonts/Title.ttf"},
      {ResourceKind::Font, "Fonts/Mono", "Fonts/Mono.otf"},
      {ResourceKind::Font, "Fonts/Set", "Fonts/Set.ttc"},
      {ResourceKind::Font, "Fonts/Both", "Fonts/Both.ttf"},
      {ResourceKind::AudioClip, "Audio/Hit", "Audio/Hit.ogg"},
      {ResourceKind::AudioClip, "Audio/Step", "Audio/Step.wav"},
      {ResourceKind::AudioClip, "Audio/Both", "Audio/Both.ogg"},
      {ResourceKind::AudioClip, "Audio/Missing", std::nullopt},
      {ResourceKind::Material, "Material/Glow", "Material/Glow.mat.json"},
      {ResourceKind::Material, "Material/Glow.mat", std::nullopt},
      {ResourceKind::Template, "Tables/HeroData", std::nullopt},  // templates never come from files
  };
  const test::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + " \"" + c.path + "\"");
    EXPECT_EQ(LoadedFile(c.kind, c.path), c.file);
    // Exists() must give the same answer as the load for the same path and kind, or callers that
    // ask first would be misled.
    EXPECT_EQ(store.Exists(c.path, c.kind), c.file.has_value());
  }
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(log.Warnings().empty()) << "a missing asset is the caller's to report";
}

TEST_F(ResourcePathTest, RefusesPathsThatLeaveTheAssetRootForEveryKind) {
  // Outside the root, so only the refusal keeps these from being found.
  assets.Write("../outside.txt", "outside");
  store.RegisterTemplate("Prefab/Module", [](World& world, Transform* parent) -> GameObject& {
    return world.CreateGameObject("Module", parent);
  });
  // The third path goes down one folder and up two, so it ends outside the root although it does
  // not start with dots. The s suffix keeps the text after the zero byte; a plain literal would be
  // cut to "Tables/".
  const std::string unsafePaths[] = {"../outside", "/etc/passwd", "a/../../b", "a\\b", "Tables/\0HeroData"s, ""};
  for (const ResourceKind kind : {ResourceKind::Text, ResourceKind::Template, ResourceKind::Sprite,
                                  ResourceKind::Font, ResourceKind::AudioClip, ResourceKind::Material}) {
    for (const std::string& path : unsafePaths) {
      SCOPED_TRACE(std::string(KindName(kind)) + " \"" + path + "\"");
      // A new capture for each pair of kind and path, so that counts do not add up over the loop.
      const test::LogCapture log;
      EXPECT_EQ(LoadedFile(kind, path), std::nullopt);
      EXPECT_FALSE(store.Exists(path, kind));
      // One warning comes from the load and one from Exists(): both refuse the path themselves.
      ASSERT_EQ(log.Warnings().size(), 2u);
      EXPECT_NE(log.Warnings()[0].find("Refused resource path"), std::string::npos) << log.Warnings()[0];
    }
  }
}

TEST_F(ResourcePathTest, RefusesToRegisterAnUnsafePath) {
  const test::LogCapture log;
  store.RegisterMaterial("../Glow", MaterialAsset{});
  // The absolute path stands here as the resource path, which is what gets refused. The font file
  // an alias points to is a separate, second argument.
  store.RegisterFontAlias("/usr/share/fonts/x");
  EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(ResourcePathTest, FindsNoFileWithoutAnAssetRoot) {
  FileSystem noRoot;
  ResourceStore bare(noRoot);
  // An alias registered without a file still loads: the font is known by its path, and its
  // fileOnDisk is left empty. The text file does exist in the fixture's folder, but this store's
  // file system has no root to look under.
  bare.RegisterFontAlias("Fonts/Title");
  EXPECT_EQ(bare.LoadText("Tables/HeroData"), std::nullopt);
  ASSERT_TRUE(bare.LoadFont("Fonts/Title").has_value());
  EXPECT_EQ(bare.LoadFont("Fonts/Title")->fileOnDisk, "");
}

}  // namespace
}  // namespace engine
