/*
 * Turns one text command into textured quads and submits them before returning. Draw splits the
 * UTF-8 text into lines, measures each for alignment, then appends a quad per visible glyph to the
 * batch of its atlas page; the closing loop sends the batches to SDL. Batches outlive a call only
 * to reuse their memory, so between calls each slot has a null page and empty vectors.
 */
#include "engine/backends/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/backends/sdl/SdlColor.h"
#include "engine/core/text/Utf8.h"

namespace engine {

// The limit is tested on the rounded size, so 48.4 stays at 48, while 50 becomes lround(12.5) = 13
// steps, or 52.
int TextDrawer::RasterPixels(float pixels) {
  constexpr int kFine = 48, kStep = 4, kLargest = 256;
  int size = static_cast<int>(std::lround(pixels));
  if (size > kFine) size = static_cast<int>(std::lround(pixels / kStep)) * kStep;
  return std::clamp(size, 1, kLargest);
}

TextDrawer::Batch& TextDrawer::BatchFor(SDL_Texture* page) {
  // Slots fill from the front and are released together, so a page in use is met before a free
  // slot and never gets two batches. The returned reference lasts only until the next call, which
  // may grow the vector.
  for (Batch& batch : m_batches)
    if (batch.page == page || batch.page == nullptr) {
      batch.page = page;
      return batch;
    }
  m_batches.push_back(Batch{page, {}, {}});
  return m_batches.back();
}

void TextDrawer::Draw(const TextCommand& text, glm::vec2 anchor, float unitPixels) {
  const FontChain& chain = m_fonts->ChainFor(text.font);
  const float emPixels = text.size * unitPixels;
  // The negated comparisons also reject NaN.
  if (chain.Empty() || text.text.empty() || !(emPixels >= 0.5f) || !(text.color.a > 0.f)) return;
  const int raster = RasterPixels(emPixels);
  // Shrinks or stretches the bitmap to the exact size: an em of 50 uses the 52 pixel raster at
  // about 0.96.
  const float glyphScale = emPixels / static_cast<float>(raster);
  const float pageSize = static_cast<float>(GlyphAtlas::kPageSize);
  const SDL_Color color = ToSdlColor(text.color);

  float baseline = anchor.y;
  std::string_view rest = text.text;
  while (true) {
    const std::size_t lineEnd = rest.find('\n');
    const std::u32string line = DecodeUtf8(rest.substr(0, lineEnd));
    float width = 0.f;
    for (char32_t c : line) width += chain.Advance(c, text.size) * unitPixels;
    float pen = anchor.x;
    if (text.align == TextAlign::Center) pen -= width * 0.5f;
    if (text.align == TextAlign::Right) pen -= width;

    for (char32_t c : line) {
      if (FontFace* face = chain.FaceFor(c)) {
        const AtlasGlyph& glyph = m_atlas->Get(*face, raster, c);
        if (glyph.page) {
          const float x0 = pen + static_cast<float>(glyph.left) * glyphScale;
          const float y0 = baseline - static_cast<float>(glyph.top) * glyphScale;
          const float x1 = x0 + static_cast<float>(glyph.source.w) * glyphScale;
          const float y1 = y0 + static_cast<float>(glyph.source.h) * glyphScale;
          const float u0 = static_cast<float>(glyph.source.x) / pageSize;
          const float v0 = static_cast<float>(glyph.source.y) / pageSize;
          const float u1 = static_cast<float>(glyph.source.x + glyph.source.w) / pageSize;
          const float v1 = static_cast<float>(glyph.source.y + glyph.source.h) / pageSize;
          Batch& batch = BatchFor(glyph.page);
          // Indices count from the batch's first vertex, so each quad offsets its two triangles by
          // the vertices already there.
          const int first = static_cast<int>(batch.vertices.size());
          batch.vertices.push_back({{x0, y0}, color, {u0, v0}});
          batch.vertices.push_back({{x1, y0}, color, {u1, v0}});
          batch.vertices.push_back({{x1, y1}, color, {u1, v1}});
          batch.vertices.push_back({{x0, y1}, color, {u0, v1}});
          for (int corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + corner);
        }
      }
      // The pen moves even when nothing was drawn, which keeps spaces and missing glyphs as wide
      // as they were measured.
      pen += chain.Advance(c, text.size) * unitPixels;
    }
    if (lineEnd == std::string_view::npos) break;
    rest.remove_prefix(lineEnd + 1);
    baseline += chain.LineHeight(text.size) * unitPixels;
  }

  for (Batch& batch : m_batches) {
    if (!batch.page || batch.indices.empty()) continue;
    SDL_SetTextureBlendMode(batch.page, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, batch.page, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
    batch.page = nullptr;
    batch.vertices.clear();
    batch.indices.clear();
  }
}

}  // namespace engine
