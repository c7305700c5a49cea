/*
 * Packs icons into one generated image and remembers each icon's cell by name. Build sizes the
 * grid, copies each rasterised icon inside its cell's margin, and hands the finished pixels to the
 * store under the texture name that every region carries. Find returns a pointer into the region
 * map, so it must not be kept across Build or Clear.
 */
#include "engine/core/resources/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/app/Log.h"
#include "engine/core/files/Quoted.h"
#include "engine/core/resources/ISvgRasterizer.h"
#include "engine/core/resources/ResourceStore.h"

namespace engine {

void IconAtlas::Build(ResourceStore& store, const std::string& texture, const std::vector<IconSource>& icons,
                      ISvgRasterizer* rasterizer) {
  m_regions.clear();
  if (icons.empty()) return;
  // Ten icons give 4 columns (the root is 3.16) and 3 rows, so an image of 640 x 480 pixels.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(icons.size())))));
  const int rows = (static_cast<int>(icons.size()) + columns - 1) / columns;
  const int width = columns * kCellPixels;
  const int height = rows * kCellPixels;
  const int inner = kCellPixels - 2 * kMarginPixels;
  std::vector<std::uint8_t> pixels;
  // Zero bytes are transparent, so margins and unfilled cells stay clear.
  if (rasterizer) pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);

  int cell = 0;
  for (const IconSource& icon : icons) {
    const int x = (cell % columns) * kCellPixels;
    const int y = (cell / columns) * kCellPixels;
    if (rasterizer) {
      const std::vector<std::uint8_t> square = rasterizer->Rasterize(icon.svg, inner);
      // Catches the empty result of a failed icon, and guarantees the bytes the row copies below
      // read.
      if (square.size() != static_cast<std::size_t>(inner) * static_cast<std::size_t>(inner) * 4) {
        LogWarning("icon " + Quoted(icon.name) + " does not read as an SVG document; its tile shows a letter");
        continue;
      }
      const std::size_t rowBytes = static_cast<std::size_t>(inner) * 4;
      for (int row = 0; row < inner; ++row) {
        const std::size_t to = (static_cast<std::size_t>(y + kMarginPixels + row) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x + kMarginPixels)) * 4;
        std::memcpy(pixels.data() + to, square.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
      }
    }
    Sprite region;
    region.texture = texture;
    region.hasRect = true;
    region.rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(kCellPixels),
                   static_cast<float>(kCellPixels)};
    m_regions.insert_or_assign(icon.name, std::move(region));
    // Reached only by icons that got a region, so the one after a failed icon takes its cell.
    ++cell;
  }
  if (rasterizer) store.RegisterGeneratedImage(texture, width, height, std::move(pixels));
}

const Sprite* IconAtlas::Find(std::string_view name) const {
  const auto found = m_regions.find(name);
  return found == m_regions.end() ? nullptr : &found->second;
}

}  // namespace engine
