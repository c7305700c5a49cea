#pragma once
#include <glm/glm.hpp>

#include "engine/core/render/Renderer.h"

namespace engine {

enum class ShapeKind : std::uint8_t { Circle, Ring, Rect, Line, Sector, Polygon };

// Flat shapes for range markers, aim markers and health bars, in the
// transform's local space (so they move, turn and scale with it).
class ShapeRenderer : public Renderer {
 public:
  bool UsesFrameUpdates() const override { return false; }
  ShapeKind shape = ShapeKind::Circle;
  // Filled, or only the edge drawn lineWidth wide (Circle, Rect, Sector,
// Polygon).
  // A Ring is always the band between innerRadius and radius; a Line is
  // always lineWidth wide.
  bool filled = true;
  float lineWidth = 0.05f;

  float radius = 0.5f;       // Circle, Ring, Sector
  float innerRadius = 0.4f;  // Ring
  // Sector: the slice spans sectorAngle degrees centred on local +x; turn
  // the transform to aim it.
  float sectorAngle = 90.f;
  // Rect: `size` with `pivot` (0..1 from the bottom left) at the origin; a
  // health bar pivots at its left edge and shrinks its width.
  glm::vec2 size{1.f, 1.f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 lineFrom{0.f, 0.f};  // Line, local
  glm::vec2 lineTo{1.f, 0.f};
  // Polygon: `sides` corners on `radius`, the first on local +x. A
  // starInner above 0 puts a corner at that radius between every two,
  // making a star with `sides` points.
  int sides = 6;
  float starInner = 0.f;

  void Draw(const RenderContext& context, DrawList& out) const override;
  // The triangles as drawn, given screen pixels per world unit (for curve
  // smoothness only).
  DrawCommand BuildShape(float pixelsPerUnit) const;

 private:
  // What the local triangles depend on; they are rebuilt only when it changes.
  struct LocalKey {
    ShapeKind shape;
    bool filled;
    int segments;
    int sides;
    float lineWidth, radius, innerRadius, sectorAngle, starInner;
    glm::vec2 size, pivot, lineFrom, lineTo;
    Color color;
    friend bool operator==(const LocalKey&, const LocalKey&) = default;
  };
  LocalKey KeyFor(float pixelsPerUnit) const;
  void BuildLocal(DrawCommand& command, int fullCircle) const;
  // The triangles in local space, kept between frames.
  const DrawCommand& LocalShape(float pixelsPerUnit) const;

  mutable DrawCommand m_local;
  mutable LocalKey m_localKey{};
  mutable bool m_localBuilt = false;
};

}  // namespace engine
