/*
 * Rasterises rectangles, segments, discs and bands into a byte RGBA buffer. Each shape is
 * converted to pixel coordinates and described by a bounding box and a coverage function; the row
 * painter samples that function at pixel centres and blends the colour in by the result. Only the
 * whole pixels inside an opaque rectangle skip this and are written directly. Later shapes land on
 * top of earlier ones, so the order of the calls decides the picture.
 */
#include "presentation/GroundBake.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace riftguard {
namespace {

// How much of the one-pixel span around `at` lies inside [low, high].
float SpanCover(float at, float low, float high) {
  // A pixel centred at 3.5 against [3.25, 10] gives 4 - 3.25 = 0.75. A span that misses the pixel
  // comes out negative and is clamped to 0.
  return std::clamp(std::min(at + 0.5f, high) - std::max(at - 0.5f, low), 0.f, 1.f);
}

// Adding 0.5 before the truncating cast rounds to the nearest step: 0.5 becomes 128, and 1 stays
// 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

// m_low keeps the top left corner, the low x with the high y, because pixel rows count downwards
// from there.
GroundBake::GroundBake(glm::vec2 low, glm::vec2 high, float pixelsPerUnit)
    : m_low(low.x, high.y), m_pixelsPerUnit(pixelsPerUnit) {
  // A box with swapped corners gets size 0 and so an empty image.
  const glm::vec2 size = glm::max(high - low, glm::vec2(0.f)) * std::max(pixelsPerUnit, 0.f);
  m_width = static_cast<int>(std::lround(size.x));
  m_height = static_cast<int>(std::lround(size.y));
  m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0);
}

glm::vec2 GroundBake::ToPixels(glm::vec2 local) const {
  // The y axis flips here: with the top edge at 56 and 10 pixels per unit, local y 55 lands at
  // pixel y 10.
  return {(local.x - m_low.x) * m_pixelsPerUnit, (m_low.y - local.y) * m_pixelsPerUnit};
}

engine::Color GroundBake::ColorAt(glm::vec2 local) const {
  const glm::vec2 p = glm::floor(ToPixels(local));
  if (p.x < 0.f || p.y < 0.f || p.x >= static_cast<float>(m_width) || p.y >= static_cast<float>(m_height))
    return engine::Color::Clear();
  const std::size_t i = (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(p.x)) * 4;
  return {m_pixels[i] / 255.f, m_pixels[i + 1] / 255.f, m_pixels[i + 2] / 255.f, m_pixels[i + 3] / 255.f};
}

void GroundBake::Blend(std::size_t i, engine::Color color, float alpha) {
  std::uint8_t* px = &m_pixels[i];
  const float keep = 1.f - alpha;
  if (px[3] == 255) {  // the usual case once the grass is down: no alpha to mix
    px[0] = ToByte(color.r * alpha + px[0] / 255.f * keep);
    px[1] = ToByte(color.g * alpha + px[1] / 255.f * keep);
    px[2] = ToByte(color.b * alpha + px[2] / 255.f * keep);
    return;
  }
  // Stored colours are not multiplied by their alpha, so the weighted sum is divided by the
  // resulting alpha. Painting at 0.5 over an empty pixel has nothing below and keeps the full
  // colour instead of darkening it.
  const float below = px[3] / 255.f * keep;
  const float out = alpha + below;
  // Both layers are fully transparent; going on would divide by zero.
  if (out <= 0.f) return;
  px[0] = ToByte((color.r * alpha + px[0] / 255.f * below) / out);
  px[1] = ToByte((color.g * alpha + px[1] / 255.f * below) / out);
  px[2] = ToByte((color.b * alpha + px[2] / 255.f * below) / out);
  px[3] = ToByte(out);
}

template <class Coverage>
void GroundBake::Paint(glm::vec2 boxLow, glm::vec2 boxHigh, engine::Color color, Coverage coverage) {
  PaintRows(boxLow, boxHigh, color, [&](float) { return glm::vec2(boxLow.x, boxHigh.x); }, coverage);
}

template <class Span, class Coverage>
void GroundBake::PaintRows(glm::vec2 boxLow, glm::vec2 boxHigh, engine::Color color, Span span, Coverage coverage) {
  if (color.a <= 0.f) return;
  // Pixel boxes may come in either corner order: the y axis flips.
  const glm::vec2 low = glm::min(boxLow, boxHigh), high = glm::max(boxLow, boxHigh);
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y))), y1 = std::min(m_height, static_cast<int>(std::ceil(high.y)));
  for (int y = y0; y < y1; ++y) {
    const float centreY = static_cast<float>(y) + 0.5f;
    const glm::vec2 row = span(centreY);
    const int x0 = std::max(0, static_cast<int>(std::floor(row.x)));
    const int x1 = std::min(m_width, static_cast<int>(std::ceil(row.y)));
    const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
    for (int x = x0; x < x1; ++x) {
      const float cover = coverage(glm::vec2(static_cast<float>(x) + 0.5f, centreY));
      if (cover > 0.f) Blend((rowStart + static_cast<std::size_t>(x)) * 4, color, color.a * std::min(cover, 1.f));
    }
  }
}

void GroundBake::FillRect(glm::vec2 low, glm::vec2 high, engine::Color color) {
  const glm::vec2 a = ToPixels(low), b = ToPixels(high);
  const glm::vec2 pLow = glm::min(a, b), pHigh = glm::max(a, b);
  if (color.a >= 1.f) {
    // Opaque: whole pixels inside are simply set (the grass tiles).
    const int x0 = std::max(0, static_cast<int>(std::ceil(pLow.x))), x1 = std::min(m_width, static_cast<int>(std::floor(pHigh.x)));
    // Rounding inwards picks only fully covered pixels: an extent of 2.3 to 7.6 sets 3 to 6 and
    // leaves 2 and 7 to the coverage pass.
    const int y0 = std::max(0, static_cast<int>(std::ceil(pLow.y))), y1 = std::min(m_height, static_cast<int>(std::floor(pHigh.y)));
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        std::memcpy(&m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4], rgba, 4);
    // A rectangle cut off by the image border fails this test as well and takes the second pass,
    // which skips its whole pixels.
    if (x0 == pLow.x && x1 == pHigh.x && y0 == pLow.y && y1 == pHigh.y) return;  // on the pixel grid
  }
  Paint(pLow, pHigh, color, [&](glm::vec2 p) {
    const float cover = SpanCover(p.x, pLow.x, pHigh.x) * SpanCover(p.y, pLow.y, pHigh.y);
    return color.a >= 1.f && cover >= 1.f ? 0.f : cover;  // whole pixels are already set
  });
}

void GroundBake::FillLine(glm::vec2 from, glm::vec2 to, float width, engine::Color color) {
  const glm::vec2 a = ToPixels(from), b = ToPixels(to);
  const float length = glm::length(b - a);
  if (length <= 0.f || width <= 0.f) return;
  const glm::vec2 along = (b - a) / length, across(-along.y, along.x);
  const float half = width * 0.5f * m_pixelsPerUnit;
  // Half the width projected onto each axis, plus a pixel for the soft edge. A horizontal segment
  // reaches 1 pixel further in x and half + 1 in y.
  const glm::vec2 reach = glm::abs(across) * half + glm::vec2(1.f);
  // Coverage along both axes of the segment: exact when it is axis-aligned,
  // close enough for slanted grass blades.
  Paint(glm::min(a, b) - reach, glm::max(a, b) + reach, color, [&](glm::vec2 p) {
    const glm::vec2 d = p - a;
    return SpanCover(glm::dot(d, along), 0.f, length) * SpanCover(glm::dot(d, across), -half, half);
  });
}

void GroundBake::FillDisc(glm::vec2 centre, float radius, engine::Color color) { FillBand(centre, 0.f, radius, color); }

void GroundBake::FillBand(glm::vec2 centre, float innerRadius, float outerRadius, engine::Color color) {
  const glm::vec2 c = ToPixels(centre);
  const float outer = outerRadius * m_pixelsPerUnit, inner = std::clamp(innerRadius * m_pixelsPerUnit, 0.f, outer);
  if (outer <= 0.f) return;
  const auto cover = [&](glm::vec2 p) {
    const float d = glm::length(p - c);
    // Coverage falls from 1 to 0 across one pixel around the radius: with outer at 5 it is 1 at
    // distance 4.5, 0.5 at 5 and 0 at 5.5.
    const float inside = std::clamp(outer - d + 0.5f, 0.f, 1.f);
    // With inner at 0 the subtraction would still take up to half the coverage from pixels near
    // the centre and leave a dent in every disc.
    return inner > 0.f ? inside - std::clamp(inner - d + 0.5f, 0.f, 1.f) : inside;
  };
  // Each row only over the chord the circle touches.
  const float reach = outer + 1.f;
  PaintRows(c - glm::vec2(reach), c + glm::vec2(reach), color, [&](float y) {
    const float dy = y - c.y;
    const float halfChord = std::sqrt(std::max(reach * reach - dy * dy, 0.f));
    return glm::vec2(c.x - halfChord, c.x + halfChord);
  }, cover);
}

}  // namespace riftguard
