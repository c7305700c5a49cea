#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/object/Component.h"

namespace engine {

class RectTransform;
class World;

enum class CanvasRenderMode { ScreenSpaceOverlay };

// The root of a UI tree: put it on a top-level object made with
// CreateGameObjectWith<RectTransform>. The canvas covers the whole screen
// and scales it from the reference resolution: the scale factor blends the
// width and height ratios logarithmically, so at match 0.5 a screen twice as
// wide and equally tall scales by sqrt(2). The other axis simply gets more
// or fewer canvas units (no letterbox).
//
// The default reference is the portrait phone layout the game is drawn for,
// 1080 x 1920, matched on width: every phone shows the full width and taller
// phones get more height.
//
// With `matchByAspect` the whole reference always fits: a screen narrower
// than the reference matches its width (more height), a wider one its
// height (more width). A camera framed by the same rule keeps the world in
// step with the UI at every window shape.
class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1080.f, 1920.f};
  float matchWidthOrHeight = 0.f;  // 0 = width, 1 = height
  bool matchByAspect = false;      // when set, matchWidthOrHeight is unused
  int sortingOrder = 0;            // higher draws later, on top, and is hit first
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;

  // Screen pixels per canvas unit; 1 for an empty screen size.
  float ScaleFactor(glm::vec2 screenSize) const;
  // The canvas' size in canvas units.
  glm::vec2 CanvasSize(glm::vec2 screenSize) const;
  glm::vec2 ScreenToCanvas(glm::vec2 screenPixel, glm::vec2 screenSize) const;

  // Null when the object was not made with a RectTransform.
  RectTransform* GetRectTransform() const;
  // Sizes the root rectangle to the canvas for this screen.
  void ApplyScreenSize(glm::vec2 screenSize);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// Screen pixels per reference unit when the whole reference fits the screen
// (see matchByAspect); 1 for an empty size.
float FitScale(glm::vec2 screenSize, glm::vec2 reference);

// The active top-level canvases of the world in drawing order: by sorting
// order, ties in creation order. A canvas under another UI object is drawn
// with that object's canvas.
std::vector<Canvas*> CanvasesInDrawOrder(const World& world);

}  // namespace engine
