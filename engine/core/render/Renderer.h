#pragma once
#include <glm/glm.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/render/DrawList.h"

namespace engine {

// What a renderer may need to know about the frame it draws into.
struct RenderContext {
  CameraView view;
  glm::vec2 screenSize{0.f};
  float pixelsPerUnit = 0.f;  // screen pixels per world unit; 0 without a camera
};

// Base of everything drawn in the world. While enabled on an active object
// it is registered with the world's RenderSystem service, which asks it to
// draw its triangles and text once a frame. Register the RenderSystem before
// creating renderers: one enabled without the service is never drawn.
class Renderer : public Component {
 public:
  int sortingOrder = 0;  // lower draws first (further back)
  bool visible = true;   // hidden renderers stay registered but emit nothing
  Color color = Color::White();  // tint multiplied into everything drawn

  // Appends this frame's world-space drawing; use Submit so the commands
  // carry the sorting order.
  virtual void Draw(const RenderContext& context, DrawList& out) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void Submit(DrawList& out, DrawCommand command) const;
  void Submit(DrawList& out, TextCommand text) const;
};

}  // namespace engine
