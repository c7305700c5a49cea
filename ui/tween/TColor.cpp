/*
 * Blends the four channels with one clamped factor and writes the same colour to both components.
 * Alpha is written too, so it replaces a value set there by another tween.
 */
#include "ui/tween/TColor.h"

#include "engine/core/render/SpriteRenderer.h"
#include "engine/core/ui/Graphic.h"

namespace riftguard {

void TColor::SetTrans(float p) {
  const float c = Factor(p);
  const engine::Color color{from.r + (to.r - from.r) * c, from.g + (to.g - from.g) * c,
                            from.b + (to.b - from.b) * c, from.a + (to.a - from.a) * c};
  if (auto* graphic = GetGameObject().GetComponent<engine::Graphic>()) graphic->color = color;
  if (auto* sprite = GetGameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

}  // namespace riftguard
