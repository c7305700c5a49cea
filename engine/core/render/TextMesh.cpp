/*
 * Copies the text settings and the transform's position into one text command for the draw list.
 */
#include "engine/core/render/TextMesh.h"

#include <cmath>

#include "engine/core/object/Transform.h"

namespace engine {

TextCommand TextMesh::BuildText() const {
  const Transform& t = GetTransform();
  TextCommand command;
  command.text = text;
  command.font = font;
  // Abs keeps the size positive under a mirrored scale: 0.5 at y scale -2 gives 1.
  command.size = size * std::abs(t.LossyScale().y);
  command.color = color;
  command.position = glm::vec2(t.Position());
  command.align = align;
  return command;
}

void TextMesh::Draw(const RenderContext& /*context*/, DrawList& out) const {
  if (text.empty()) return;
  Submit(out, BuildText());
}

}  // namespace engine
