/*
 * Builds one textured quad around the pivot in local space, moves it to the world with the
 * transform and submits it.
 */
#include "engine/core/render/SpriteRenderer.h"

#include "engine/core/object/Transform.h"
#include "engine/core/render/ShapeGeometry.h"

namespace engine {

DrawCommand SpriteRenderer::BuildQuad() const {
  DrawCommand command;
  command.texture = sprite.texture;
  command.subImage = sprite.hasRect;
  command.subImageRect = sprite.rect;
  const glm::vec2 low = -pivot * size;
  const glm::vec2 high = low + size;
  // uv (0,0) is the image's top left, so the quad's bottom takes v = 1.
  const float left = flipX ? 1.f : 0.f, right = 1.f - left;
  // Corners and uvs pair up by index. flipX swaps only the u values, so the corners and the pivot
  // stay where they are.
  AppendQuad(command, {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)},
             {glm::vec2(left, 1.f), glm::vec2(right, 1.f), glm::vec2(right, 0.f), glm::vec2(left, 0.f)}, color);
  TransformVertices(command, 0, GetTransform().LocalToWorldMatrix());
  return command;
}

void SpriteRenderer::Draw(const RenderContext& /*context*/, DrawList& out) const { Submit(out, BuildQuad()); }

}  // namespace engine
