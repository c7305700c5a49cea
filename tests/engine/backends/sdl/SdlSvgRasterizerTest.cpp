#include "engine/backends/sdl/SdlSvgRasterizer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::uint8_t AlphaAt(const std::vector<std::uint8_t>& pixels, int size, int x, int y) {
  return pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4 + 3];
}

// The icons are drawn at the atlas' cell size whatever their own size: a
// shape on the left half of a 512 document covers the left half.
TEST(SdlSvgRasterizer, ScalesTheDocumentToTheSquareAskedFor) {
  SdlSvgRasterizer rasterizer;
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)"
                          R"(<path fill="#fff" d="M0 0h256v512H0z"/></svg>)";
  const std::vector<std::uint8_t> pixels = rasterizer.Rasterize(svg, 40);
  ASSERT_EQ(pixels.size(), 40u * 40u * 4u);
  EXPECT_EQ(AlphaAt(pixels, 40, 5, 20), 255);
  EXPECT_EQ(pixels[(20 * 40 + 5) * 4], 255);  // white, to be tinted
  EXPECT_EQ(AlphaAt(pixels, 40, 35, 20), 0);
}

TEST(SdlSvgRasterizer, ADocumentThatDoesNotReadGivesNothing) {
  SdlSvgRasterizer rasterizer;
  EXPECT_TRUE(rasterizer.Rasterize("", 40).empty());
  EXPECT_TRUE(rasterizer.Rasterize("not an svg at all", 40).empty());
}

}  // namespace
}  // namespace engine
