#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/render/DrawList.h"

namespace riftguard {

// An RGBA image of a flat piece of ground, painted on the CPU once so the
// frame draws one textured quad instead of hundreds of translucent shapes.
// Shapes are given in the ground's local units and blended over what is
// already there, edges anti-aliased by their pixel coverage. Rows run top
// first (highest y first), as generated images are uploaded.
class GroundBake {
 public:
  // Covers the local box [low, high] at pixelsPerUnit (rounded to whole pixels).
  GroundBake(glm::vec2 low, glm::vec2 high, float pixelsPerUnit);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
  std::vector<std::uint8_t> TakePixels() { return std::move(m_pixels); }
  // The pixel under a local point; clear outside the image.
  engine::Color ColorAt(glm::vec2 local) const;

  void FillRect(glm::vec2 low, glm::vec2 high, engine::Color color);
  // A square-ended segment `width` wide.
  void FillLine(glm::vec2 from, glm::vec2 to, float width, engine::Color color);
  void FillDisc(glm::vec2 centre, float radius, engine::Color color);
  // The band between two radii.
  void FillBand(glm::vec2 centre, float innerRadius, float outerRadius, engine::Color color);

 private:
  glm::vec2 ToPixels(glm::vec2 local) const;
  // Calls coverage(pixelCentre) for every pixel of the pixel box and blends
  // the colour in by the answer (0..1).
  template <class Coverage>
  void Paint(glm::vec2 boxLow, glm::vec2 boxHigh, engine::Color color, Coverage coverage);
  // The same, each pixel row only over span(rowCentreY) = (fromX, toX).
  template <class Span, class Coverage>
  void PaintRows(glm::vec2 boxLow, glm::vec2 boxHigh, engine::Color color, Span span, Coverage coverage);
  void Blend(std::size_t index, engine::Color color, float alpha);

  glm::vec2 m_low;
  float m_pixelsPerUnit;
  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint8_t> m_pixels;
};

}  // namespace riftguard
