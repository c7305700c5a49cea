#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/GlyphAtlas.h"
#include "engine/core/render/DrawList.h"

namespace engine {

// Draws text commands as glyph quads from the atlas. Glyphs are placed with
// the same advances the layout measured (FontChain, scaled), so text lands
// where the layout expects it at any scale; only the bitmaps come from a
// rasterisation at a nearby whole pixel size.
class TextDrawer {
 public:
  TextDrawer(SDL_Renderer* renderer, FontLibrary& fonts, GlyphAtlas& atlas)
      : m_renderer(renderer), m_fonts(&fonts), m_atlas(&atlas) {}

  // `anchor` is the first line's baseline start in window pixels (y down),
  // `unitPixels` the pixels per draw-list unit. Lines split at '\n' and
  // follow each other by the font's line height; text stays upright.
  void Draw(const TextCommand& text, glm::vec2 anchor, float unitPixels);

  // The rasterisation size for an em of `pixels`: whole pixels up to 48,
  // steps of 4 above that, at most 256. Fewer sizes keep the atlas small
  // while text grows and shrinks in animations.
  static int RasterPixels(float pixels);

 private:
  struct Batch {
    SDL_Texture* page = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  Batch& BatchFor(SDL_Texture* page);

  SDL_Renderer* m_renderer;
  FontLibrary* m_fonts;
  GlyphAtlas* m_atlas;
  std::vector<Batch> m_batches;  // reused between commands
};

}  // namespace engine
