/*
 * Checks the fixed table that maps layer names to indices, and the masks built from either.
 * Lookups are tested in both directions, with gaps and bad values, and masks are probed layer by
 * layer. The mask tests capture engine warnings, so they can tell a silent success from a name
 * that was skipped.
 */
#include "engine/core/physics/Layers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/physics/PhysicsTestHelpers.h"

namespace engine {
namespace {

struct NamedLayerCase {
  std::string_view name;
  int index;
};

constexpr NamedLayerCase kNamedLayers[] = {
    {"Default", 0}, {"UI", 5}, {"Monster", 8}, {"Hero", 9}, {"Beast", 10}, {"Teleportation", 11},
};

TEST(LayersTest, NamesAndIndicesMapBothWays) {
  for (const NamedLayerCase& layer : kNamedLayers) {
    SCOPED_TRACE(layer.name);
    EXPECT_EQ(LayerFromName(layer.name), layer.index);
    EXPECT_EQ(LayerName(layer.index), layer.name);
  }
}

TEST(LayersTest, UnknownNamesAndIndicesHaveNoMapping) {
  // Matching is exact and case-sensitive: a lower-case or plural form is as unknown as a made-up
  // name.
  for (const std::string_view name : {"", "monster", "Monsters", "Dragon"}) {
    EXPECT_EQ(LayerFromName(name), -1) << name;
  }
  // Covers gaps between named layers as well as indices below and beyond the table.
  for (const int index : {-1, 1, 7, 12, 31, 32}) {
    EXPECT_TRUE(LayerName(index).empty()) << index;
  }
}

class LayerMaskTest : public ::testing::Test {
 protected:
  WarningCapture m_log;
};

TEST_F(LayerMaskTest, FromNamesHoldsExactlyTheNamedLayers) {
  const LayerMask mask = LayerMask::FromNames({"Monster", "Beast"});
  for (int layer = 0; layer < kLayerCount; ++layer) {
    EXPECT_EQ(mask.Contains(layer), layer == kMonsterLayer || layer == kBeastLayer) << layer;
  }
  EXPECT_TRUE(m_log.Warnings().empty());
}

TEST_F(LayerMaskTest, FromNamesTakesNamesLoadedFromData) {
  // Runtime strings must build the same mask as joining the single layers by index.
  const std::vector<std::string> names{"Hero", "Teleportation"};
  EXPECT_EQ(LayerMask::FromNames(names),
            LayerMask::FromLayer(kHeroLayer) | LayerMask::FromLayer(kTeleportationLayer));
}

TEST_F(LayerMaskTest, UnknownNamesAreSkippedWithAWarning) {
  EXPECT_EQ(LayerMask::FromNames({"Hero", "Dragon"}), LayerMask::FromLayer(kHeroLayer));
  ASSERT_EQ(m_log.Warnings().size(), 1u);
  // The warning has to name the culprit, while Hero still makes it into the mask.
  EXPECT_NE(m_log.Warnings()[0].find("Dragon"), std::string::npos);
}

TEST_F(LayerMaskTest, AllHoldsEveryLayerAndNoMaskHoldsAnOutOfRangeOne) {
  for (int layer = 0; layer < kLayerCount; ++layer) EXPECT_TRUE(LayerMask::All().Contains(layer)) << layer;
  for (const int layer : {-1, kLayerCount, 1000}) {
    EXPECT_FALSE(LayerMask::All().Contains(layer)) << layer;
    // An index out of range yields an empty mask instead of setting some other layer's bit.
    EXPECT_EQ(LayerMask::FromLayer(layer), LayerMask::None()) << layer;
  }
}

}  // namespace
}  // namespace engine
