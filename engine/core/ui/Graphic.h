#pragma once
#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/render/DrawList.h"

namespace engine {

class RectTransform;

// What a graphic needs to know about where it is drawn.
struct GraphicDrawContext {
  int order = 0;           // the canvas' sorting order
  bool clip = false;       // inside a RectMask: scissor to clipRect
  Rect clipRect;           // canvas units
  float alpha = 1.f;       // product of the enclosing canvas groups' alpha
  glm::vec2 scale{1.f};    // canvas units per local unit
};

// Base of everything a canvas draws. Needs a RectTransform on its object.
// A raycast target graphic catches pointers over its rectangle, even where
// it draws nothing (transparent or unfilled areas included).
class Graphic : public Component {
 public:
  Color color = Color::White();
  Color materialTint = Color::White();  // multiplied into color
  bool raycastTarget = true;

  RectTransform* GetRectTransform() const;

  // Appends this graphic's drawing for the rectangle it covers in canvas units.
  virtual void Populate(DrawList& out, const Rect& worldRect, const GraphicDrawContext& context) const = 0;

  // color * materialTint, faded by the canvas groups.
  Color DrawColor(const GraphicDrawContext& context) const;

 protected:
  static void Submit(DrawList& out, DrawCommand command, const GraphicDrawContext& context);
  static void Submit(DrawList& out, TextCommand text, const GraphicDrawContext& context);
};

}  // namespace engine
