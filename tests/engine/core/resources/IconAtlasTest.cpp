#include "engine/core/resources/IconAtlas.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/resources/ISvgRasterizer.h"
#include "engine/core/resources/ResourceStore.h"
#include "tests/engine/core/resources/ResourceTestSupport.h"

namespace engine {
namespace {

// Paints each document as one flat colour whose red is the document's
// first character, and refuses a document that says "broken".
class FlatRasterizer final : public ISvgRasterizer {
 public:
  std::vector<std::uint8_t> Rasterize(std::string_view svg, int size) override {
    sizes.insert(size);
    if (svg == "broken") return {};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = static_cast<std::uint8_t>(svg.front());
    return pixels;
  }
  std::set<int> sizes;
};

class IconAtlasTest : public ::testing::Test {
 protected:
  IconAtlasTest() { files.SetAssetRoot(assets.Root()); }

  std::uint8_t RedAt(const SpriteAsset& image, int x, int y) const {
    return (*image.rgbaPixels)[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                static_cast<std::size_t>(x)) * 4];
  }

  test::AssetFolder assets;
  FileSystem files;
  ResourceStore store{files};
  const std::vector<IconSource> icons{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}};
};

// Each icon is a cell of its own in one registered image, its picture
// drawn inside the cell's margin.
TEST_F(IconAtlasTest, EveryIconIsItsOwnCellOfOneImage) {
  FlatRasterizer rasterizer;
  IconAtlas atlas;
  atlas.Build(store, "Icons/Atlas", icons, &rasterizer);
  ASSERT_EQ(atlas.Count(), icons.size());
  EXPECT_EQ(rasterizer.sizes, std::set<int>{IconAtlas::kCellPixels - 2 * IconAtlas::kMarginPixels});
  const std::optional<SpriteAsset> image = store.LoadSprite("Icons/Atlas");
  ASSERT_TRUE(image && image->rgbaPixels);

  std::set<std::tuple<float, float>> corners;
  for (const IconSource& icon : icons) {
    const Sprite* region = atlas.Find(icon.name);
    ASSERT_NE(region, nullptr) << icon.name;
    EXPECT_EQ(region->texture, "Icons/Atlas");
    EXPECT_TRUE(region->hasRect);
    EXPECT_EQ(region->rect.width, IconAtlas::kCellPixels);
    EXPECT_LE(region->rect.x + region->rect.width, static_cast<float>(image->width));
    EXPECT_LE(region->rect.y + region->rect.height, static_cast<float>(image->height));
    EXPECT_TRUE(corners.emplace(region->rect.x, region->rect.y).second) << icon.name << " shares a cell";
    const int x = static_cast<int>(region->rect.x), y = static_cast<int>(region->rect.y);
    const int middle = IconAtlas::kCellPixels / 2;
    EXPECT_EQ(RedAt(*image, x + middle, y + middle), static_cast<std::uint8_t>(icon.svg.front())) << icon.name;
    EXPECT_EQ(RedAt(*image, x, y), 0) << icon.name << "'s margin is drawn over";
  }
  EXPECT_EQ(atlas.Find("f"), nullptr);
}

// A document that does not draw leaves its icon out, so the screens show
// its letter; the others keep their pictures.
TEST_F(IconAtlasTest, AnIconThatDoesNotDrawHasNoRegion) {
  FlatRasterizer rasterizer;
  IconAtlas atlas;
  atlas.Build(store, "Icons/Atlas", {{"good", "G"}, {"bad", "broken"}, {"fine", "F"}}, &rasterizer);
  EXPECT_EQ(atlas.Count(), 2u);
  EXPECT_EQ(atlas.Find("bad"), nullptr);
  EXPECT_NE(atlas.Find("good"), nullptr);
  EXPECT_NE(atlas.Find("fine"), nullptr);
}

// Headless: the same regions, and no pixels made.
TEST_F(IconAtlasTest, WithoutARasterizerTheRegionsAreNamedAndNothingIsDrawn) {
  FlatRasterizer rasterizer;
  IconAtlas drawn, named;
  drawn.Build(store, "Icons/Drawn", icons, &rasterizer);
  named.Build(store, "Icons/Named", icons, nullptr);
  EXPECT_FALSE(store.Exists("Icons/Named", ResourceKind::Sprite));
  for (const IconSource& icon : icons) {
    ASSERT_NE(named.Find(icon.name), nullptr);
    EXPECT_EQ(named.Find(icon.name)->rect, drawn.Find(icon.name)->rect);
  }
}

}  // namespace
}  // namespace engine
