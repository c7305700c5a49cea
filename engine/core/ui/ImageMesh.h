#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/render/DrawList.h"

namespace engine {

// The share of `rect` a horizontal fill covers, as a polygon (empty at 0).
std::vector<glm::vec2> HorizontalFillPolygon(const Rect& rect, float amount, bool fromRight);

// The share of `rect` a radial fill covers: a fan around the centre (the
// first point), sweeping from the top edge's middle by amount * 360 degrees
// at an even angular rate. Empty at 0; the whole rectangle at 1.
std::vector<glm::vec2> RadialFillPolygon(const Rect& rect, float amount, bool clockwise);

// The same sweep cut to the ellipse inscribed in `rect`: the centre, then
// points along the ellipse, close enough that the edge reads round.
std::vector<glm::vec2> RadialDiscPolygon(const Rect& rect, float amount, bool clockwise);

// The sweep cut to a band of that ellipse between `innerShare` of its radii
// and its edge, appended as a strip of triangles (uv as AppendFan's).
void AppendRadialRing(DrawCommand& command, const Rect& rect, float amount, bool clockwise, float innerShare,
                      Color color);

// Appends a polygon that is star-shaped around its first point as a fan of
// triangles. Each vertex's uv follows its place in imageRect, so a partly
// filled image shows the matching piece of the picture.
void AppendFan(DrawCommand& command, const std::vector<glm::vec2>& polygon, const Rect& imageRect, Color color);

}  // namespace engine
