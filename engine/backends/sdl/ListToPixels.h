#pragma once
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/render/DrawList.h"

namespace engine {

// Maps one draw list's units to window pixels (origin top left, y down):
// pixel = origin + p.x * xAxis + p.y * yAxis.
struct ListToPixels {
  glm::vec2 origin{0.f};
  glm::vec2 xAxis{1.f, 0.f};
  glm::vec2 yAxis{0.f, -1.f};
  float unitPixels = 1.f;  // pixels per unit, for text sizes

  glm::vec2 Apply(glm::vec2 p) const { return origin + p.x * xAxis + p.y * yAxis; }

  // The camera's box: orthographicSize is half the visible height, the
  // centre lands in the middle of the drawable and the world turns against
  // the camera's turn. A camera with no size sees nothing (unitPixels 0).
  static ListToPixels ForWorld(const CameraView& camera, glm::vec2 drawable) {
    ListToPixels map;
    map.unitPixels = camera.orthographicSize > 0.f ? drawable.y / (2.f * camera.orthographicSize) : 0.f;
    const float turn = glm::radians(camera.rotationDegrees);
    const float c = std::cos(turn), s = std::sin(turn);
    map.xAxis = map.unitPixels * glm::vec2(c, s);
    map.yAxis = map.unitPixels * glm::vec2(s, -c);
    map.origin = drawable * 0.5f - camera.center.x * map.xAxis - camera.center.y * map.yAxis;
    return map;
  }

  // The canvas stretched over the whole drawable, origin bottom left. The
  // canvas follows the window's aspect, so both scales agree up to rounding.
  static ListToPixels ForCanvas(glm::vec2 canvasSize, glm::vec2 drawable) {
    ListToPixels map;
    const float sx = canvasSize.x > 0.f ? drawable.x / canvasSize.x : 0.f;
    const float sy = canvasSize.y > 0.f ? drawable.y / canvasSize.y : 0.f;
    map.xAxis = {sx, 0.f};
    map.yAxis = {0.f, -sy};
    map.origin = {0.f, drawable.y};
    map.unitPixels = sy;
    return map;
  }

  // The pixel box (x, y from the top left, width, height) covering the
  // rect's corners; the edges round outwards.
  glm::vec4 BoundsOf(const Rect& r) const {
    const glm::vec2 corners[4] = {Apply({r.x, r.y}), Apply({r.XMax(), r.y}), Apply({r.XMax(), r.YMax()}),
                                  Apply({r.x, r.YMax()})};
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& p : corners) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    low = glm::floor(low + 1e-3f);
    high = glm::ceil(high - 1e-3f);
    return {low.x, low.y, std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)};
  }
};

}  // namespace engine
