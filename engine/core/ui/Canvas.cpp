/*
 * Works out how many screen pixels one canvas unit covers, and from that the root rectangle's
 * size, then lists the canvases to draw. Enabled canvases register with the world's CanvasSystem
 * when there is one. CanvasesInDrawOrder reads that roster, or searches the world without it, and
 * drops nested canvases before sorting.
 */
#include "engine/core/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/CanvasSystem.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

float FitScale(glm::vec2 screenSize, glm::vec2 reference) {
  if (screenSize.x <= 0.f || screenSize.y <= 0.f || reference.x <= 0.f || reference.y <= 0.f) return 1.f;
  // The smaller ratio fits both axes: 2160 x 1920 on a 1080 x 1920 reference gives min(2, 1) = 1.
  return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
  if (screenSize.x <= 0.f || screenSize.y <= 0.f || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f)
    return 1.f;
  if (matchByAspect) return FitScale(screenSize, referenceResolution);
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float widthLog = std::log2(screenSize.x / referenceResolution.x);
  const float heightLog = std::log2(screenSize.y / referenceResolution.y);
  // Blending logarithms makes opposite changes cancel: at match 0.5, half the width and twice the
  // height give -1 and 1, so the scale is 1.
  return std::exp2(widthLog + (heightLog - widthLog) * match);
}

glm::vec2 Canvas::CanvasSize(glm::vec2 screenSize) const {
  if (screenSize.x <= 0.f || screenSize.y <= 0.f) return referenceResolution;
  // At 1080 x 2400 with the default reference and width match the scale is 1, leaving 2400 units
  // of height.
  return screenSize / ScaleFactor(screenSize);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPixel, glm::vec2 screenSize) const {
  return screenPixel / ScaleFactor(screenSize);
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

void Canvas::ApplyScreenSize(glm::vec2 screenSize) {
  if (RectTransform* rect = GetRectTransform()) rect->SetSizeDelta(CanvasSize(screenSize));
}

void Canvas::OnCreate() {
  if (!GetRectTransform()) LogError("canvas on " + Name() + " needs a RectTransform; it draws nothing");
}

void Canvas::OnEnable() {
  if (CanvasSystem* system = GetWorld().Service<CanvasSystem>()) system->Canvases().Add(*this);
}

void Canvas::OnDisable() {
  if (CanvasSystem* system = GetWorld().Service<CanvasSystem>()) system->Canvases().Remove(*this);
}

void Canvas::OnDestroy() { OnDisable(); }

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  // The enabled canvases list themselves; a world without the system is walked.
  const CanvasSystem* system = world.Service<CanvasSystem>();
  for (Canvas* canvas : system ? system->Canvases().ActiveMembers<Canvas>() : world.FindObjectsOfType<Canvas>()) {
    const RectTransform* rect = canvas->GetRectTransform();
    // A canvas with a parent rectangle is left out, or it would be drawn twice.
    if (canvas->IsActiveAndEnabled() && rect && !rect->ParentRect()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

}  // namespace engine
