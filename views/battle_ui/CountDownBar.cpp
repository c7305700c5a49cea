/*
 * Draws a charge from 0 to 1 as a growing sector and holds the dial above its unit, reading the
 * owner's reach anew on every update.
 */
#include "views/battle_ui/CountDownBar.h"

#include <algorithm>

#include "views/battle_ui/BattleUiTemplates.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/render/ShapeRenderer.h"
#include "base/Util.h"

namespace riftguard {

void CountDownBar::Init(float val) {
  m_fill = std::clamp(val, 0.f, 1.f);
  engine::ShapeRenderer* fill = img.Get();
  if (!fill) return;
  fill->visible = m_fill > 0.f;
  fill->shape = m_fill >= 1.f ? engine::ShapeKind::Circle : engine::ShapeKind::Sector;
  // At 0.25 the slice is 90 degrees wide and turned to 45, so it covers the quarter from the top
  // to the right. A full charge is drawn as a circle instead.
  fill->sectorAngle = m_fill * 360.f;
  // A slice centred on local +x, turned so that it starts at the top.
  fill->GetTransform().SetLocalEulerAngles({0.f, 0.f, 90.f - fill->sectorAngle / 2.f});
}

void CountDownBar::SetVisible(bool visible) {
  if (GetGameObject().ActiveSelf() != visible) GetGameObject().SetActive(visible);
}

void CountDownBar::Update() {
  Util::LookAtCamera(GetTransform(), false);
  if (engine::Transform* drawn = dial.Get()) PlaceOverhead(*drawn, GetTransform(), OwnerReach(*this) + kLiftOverBody);
}

}  // namespace riftguard
