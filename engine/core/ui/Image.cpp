/*
 * Turns an image's sprite, fill settings and rectangle into a single draw command. Populate works
 * out the faded colour and asks BuildCommand for the triangles; BuildCommand narrows the rectangle
 * through DrawnRect, then has the mesh helpers cut the fill shape and append it. An empty index
 * list means nothing shows, and Populate then submits nothing.
 */
#include "engine/core/ui/Image.h"

#include <algorithm>

#include "engine/core/ui/ImageMesh.h"

namespace engine {

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.f, 1.f); }

Rect Image::DrawnRect(const Rect& worldRect) const {
  if (!preserveAspect || !sprite.hasRect || sprite.rect.width <= 0.f || sprite.rect.height <= 0.f ||
      worldRect.width <= 0.f || worldRect.height <= 0.f)
    return worldRect;
  const float spriteAspect = sprite.rect.width / sprite.rect.height;
  Rect fitted = worldRect;
  // The rectangle is relatively wider than the sprite, so height limits the size. A 200 x 100
  // sprite in a 300 x 100 rectangle compares 3 with 2, becomes 200 wide and moves right by 50.
  if (worldRect.width / worldRect.height > spriteAspect) {
    fitted.width = worldRect.height * spriteAspect;
    fitted.x += (worldRect.width - fitted.width) * 0.5f;
  } else {
    fitted.height = worldRect.width / spriteAspect;
    fitted.y += (worldRect.height - fitted.height) * 0.5f;
  }
  return fitted;
}

DrawCommand Image::BuildCommand(const Rect& worldRect, Color drawColor) const {
  DrawCommand command;
  command.texture = sprite.texture;
  command.subImage = sprite.hasRect;
  command.subImageRect = sprite.rect;
  const Rect drawn = DrawnRect(worldRect);
  if (drawn.width <= 0.f || drawn.height <= 0.f) return command;
  std::vector<glm::vec2> polygon;
  switch (fillMethod) {
    case ImageFillMethod::None:
      polygon = HorizontalFillPolygon(drawn, 1.f, false);
      break;
    case ImageFillMethod::Horizontal:
      polygon = HorizontalFillPolygon(drawn, m_fillAmount, fillOrigin == HorizontalFillOrigin::Right);
      break;
    case ImageFillMethod::Radial360:
      if (radialShape == RadialFillShape::Ring) {
        // The helper takes the inner radius as a share, so a thickness of 0.25 passes 0.75. It
        // appends its own strip, hence the return before AppendFan.
        AppendRadialRing(command, drawn, m_fillAmount, fillClockwise, 1.f - ringThickness, drawColor);
        return command;
      }
      polygon = radialShape == RadialFillShape::Disc ? RadialDiscPolygon(drawn, m_fillAmount, fillClockwise)
                                                     : RadialFillPolygon(drawn, m_fillAmount, fillClockwise);
      break;
  }
  AppendFan(command, polygon, drawn, drawColor);
  return command;
}

void Image::Populate(DrawList& out, const Rect& worldRect, const GraphicDrawContext& context) const {
  const Color drawColor = DrawColor(context);
  if (drawColor.a <= 0.f) return;
  DrawCommand command = BuildCommand(worldRect, drawColor);
  if (command.indices.empty()) return;
  Submit(out, std::move(command), context);
}

}  // namespace engine
