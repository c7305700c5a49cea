/*
 * Shared helpers for graphics: DrawColor works out the final colour, and both Submit overloads
 * stamp the canvas order and clipping on a command before adding it to the draw list.
 */
#include "engine/core/ui/Graphic.h"

#include "engine/core/object/Transform.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

// Null when the object's transform is not a RectTransform.
RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

Color Graphic::DrawColor(const GraphicDrawContext& context) const {
  Color c = color * materialTint;
  c.a *= context.alpha;
  return c;
}

void Graphic::Submit(DrawList& out, DrawCommand command, const GraphicDrawContext& context) {
  command.order = context.order;
  command.clip = context.clip;
  command.clipRect = context.clipRect;
  out.Add(std::move(command));
}

void Graphic::Submit(DrawList& out, TextCommand text, const GraphicDrawContext& context) {
  text.order = context.order;
  text.clip = context.clip;
  text.clipRect = context.clipRect;
  out.AddText(std::move(text));
}

}  // namespace engine
