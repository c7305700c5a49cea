#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/render/Sprite.h"

namespace engine {

class ISvgRasterizer;
class ResourceStore;

// One icon to put in the atlas: its name and its SVG document.
struct IconSource {
  std::string name;
  std::string svg;
};

// Many small single-colour icons in one image, so a screen full of them is
// one texture: each icon is a named square region (a sprite with a pixel
// rectangle). Without a rasterizer (headless) the regions are laid out all
// the same and no pixels are made.
class IconAtlas {
 public:
  static constexpr int kCellPixels = 160;  // one icon's square, its margin included
  static constexpr int kMarginPixels = 2;  // keeps neighbours out of a filtered edge

  // Lays the icons out in a grid of about square shape and, with a
  // rasterizer, draws each into its cell and registers the whole image as
  // `texture` in the store. An icon whose document does not rasterise is
  // logged and gets no region. Replaces what was built before.
  void Build(ResourceStore& store, const std::string& texture, const std::vector<IconSource>& icons,
             ISvgRasterizer* rasterizer);
  void Clear() { m_regions.clear(); }

  // The icon's region; nullptr when the atlas has no such icon.
  const Sprite* Find(std::string_view name) const;
  std::size_t Count() const { return m_regions.size(); }

 private:
  std::map<std::string, Sprite, std::less<>> m_regions;
};

}  // namespace engine
