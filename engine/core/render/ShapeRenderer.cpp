/*
 * Turns a shape's settings into triangles in local space and places them in the world. Draw gets
 * the triangles from LocalShape, which has BuildLocal make them again only when the key from
 * KeyFor differs, then applies the world matrix while copying them into the draw list. BuildShape
 * uses the same builder but skips the cache. Draw is const yet fills that cache, so two draws of
 * one renderer must not overlap.
 */
#include "engine/core/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object/Transform.h"
#include "engine/core/render/ShapeGeometry.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

}  // namespace

ShapeRenderer::LocalKey ShapeRenderer::KeyFor(float pixelsPerUnit) const {
  const glm::vec3 scale = glm::abs(GetTransform().LossyScale());
  // The larger axis decides, so a stretched circle stays smooth along its long side: radius 0.5,
  // scale (2, -3) and 100 pixels per unit give 150.
  const float radiusPixels = radius * std::max(scale.x, scale.y) * pixelsPerUnit;
  // Holds the segment count, not the pixel radius, so a zoom that leaves the count alone rebuilds
  // nothing. A setting newly read by BuildLocal must join the key, in LocalKey's field order.
  return LocalKey{shape,      filled, CircleSegments(radiusPixels), sides,    lineWidth, radius, innerRadius,
                  sectorAngle, starInner, size,                     pivot,    lineFrom,  lineTo, color};
}

const DrawCommand& ShapeRenderer::LocalShape(float pixelsPerUnit) const {
  const LocalKey key = KeyFor(pixelsPerUnit);
  if (!m_localBuilt || !(key == m_localKey)) {
    m_local.vertices.clear();
    m_local.indices.clear();
    BuildLocal(m_local, key.segments);
    m_localKey = key;
    m_localBuilt = true;
  }
  return m_local;
}

DrawCommand ShapeRenderer::BuildShape(float pixelsPerUnit) const {
  DrawCommand command;
  BuildLocal(command, KeyFor(pixelsPerUnit).segments);
  TransformVertices(command, 0, GetTransform().LocalToWorldMatrix());
  return command;
}

void ShapeRenderer::Draw(const RenderContext& context, DrawList& out) const {
  const DrawCommand& local = LocalShape(context.pixelsPerUnit);
  DrawCommand& command = out.NewCommand();
  // One pass from the kept local shape into the list: the plane's part of
  // the world matrix is all a flat shape needs.
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  const glm::vec2 ax(m[0]), ay(m[1]), at(m[3]);
  command.vertices.resize(local.vertices.size());
  for (std::size_t i = 0; i < local.vertices.size(); ++i) {
    const DrawVertex& from = local.vertices[i];
    DrawVertex& to = command.vertices[i];
    to.position = ax * from.position.x + ay * from.position.y + at;
    to.uv = from.uv;
    to.color = from.color;
  }
  command.indices.assign(local.indices.begin(), local.indices.end());
  command.order = sortingOrder;
}

void ShapeRenderer::BuildLocal(DrawCommand& command, int fullCircle) const {
  const glm::vec2 origin(0.f);
  // For a line wider than the radius the band closes at the centre instead of getting a negative
  // inner radius.
  const float edgeInner = std::max(0.f, radius - lineWidth);

  switch (shape) {
    case ShapeKind::Circle:
      if (filled)
        AppendFan(command, origin, radius, 0.f, kTwoPi, fullCircle, color);
      else
        AppendBand(command, origin, edgeInner, radius, 0.f, kTwoPi, fullCircle, color);
      break;
    case ShapeKind::Ring:
      AppendBand(command, origin, std::clamp(innerRadius, 0.f, radius), radius, 0.f, kTwoPi, fullCircle, color);
      break;
    case ShapeKind::Rect: {
      // With pivot x at 0 the left edge stays on the origin whatever the width.
      const glm::vec2 low = -pivot * size;
      AppendRect(command, low, low + size, filled, lineWidth, color);
      break;
    }
    case ShapeKind::Line:
      AppendLine(command, lineFrom, lineTo, lineWidth, color);
      break;
    case ShapeKind::Sector: {
      const float sweep = glm::radians(std::clamp(sectorAngle, 0.f, 360.f));
      // A slice takes its share of the full circle, rounded up: 100 degrees at 32 segments is 8.9,
      // so 9. The minimum of 1 covers a zero sweep.
      const int segments = std::max(1, static_cast<int>(std::ceil(static_cast<float>(fullCircle) * sweep / kTwoPi)));
      const float start = -sweep * 0.5f;
      if (filled) {
        AppendFan(command, origin, radius, start, sweep, segments, color);
      } else {
        AppendBand(command, origin, edgeInner, radius, start, sweep, segments, color);
        // The arc is symmetric about +x, so -start is the angle where it ends.
        AppendLine(command, origin, radius * glm::vec2(std::cos(start), std::sin(start)), lineWidth, color);
        AppendLine(command, origin, radius * glm::vec2(std::cos(-start), std::sin(-start)), lineWidth, color);
      }
      break;
    }
    case ShapeKind::Polygon:
      AppendPolygon(command, origin, PolygonCorners(sides, radius, starInner), filled ? 0.f : lineWidth, color,
                    !(starInner > 0.f));
      break;
  }
}

}  // namespace engine
