/*
 * Draws a unit's health as a fill whose width follows the health share, and keeps the bar above
 * its unit. Values arrive through Show; every update turns the root to the camera and places the
 * drawn part again. The owner is looked up once, on the first placing, so the bar must hang under
 * its unit by then.
 */
#include "views/battle_ui/BloodBar.h"

#include <algorithm>

#include "views/battle_ui/BattleUiTemplates.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "base/DLog.h"
#include "base/Util.h"

namespace riftguard {

void BloodBar::Init(bool isDisplayText) {
  isLookAt = true;
  if (engine::TextMesh* text = hpTxt.Get()) text->GetGameObject().SetActive(isDisplayText);
}

void BloodBar::ShowHpText(float hp, float maxHp) {
  // Health outside the range is clamped and a maximum of 0 gives an empty bar; 30 of 120 gives
  // 0.25, a fill 0.4 wide.
  m_value = maxHp > 0.f ? std::clamp(hp / maxHp, 0.f, 1.f) : 0.f;
  if (engine::ShapeRenderer* fill = hpSlider.Get()) fill->size.x = kWidth * m_value;
  if (engine::TextMesh* text = hpTxt.Get()) text->text = DLog::ToText(hp) + "/" + DLog::ToText(maxHp);
}

void BloodBar::SetUnitLayer(int layer) {
  engine::ShapeRenderer* fill = hpSlider.Get();
  if (!fill) return;
  if (layer == engine::kMonsterLayer)
    fill->color = {0.92f, 0.26f, 0.2f, 1.f};
  else if (layer == engine::kHeroLayer)
    fill->color = {0.3f, 0.62f, 1.f, 1.f};
  else
    fill->color = {0.36f, 0.86f, 0.36f, 1.f};
}

void BloodBar::SetVisible(bool visible) {
  GetGameObject().SetActive(visible);
  // Placed at once, so the bar does not wait for its next update to reach the unit.
  if (visible) Place();
}

bool BloodBar::IsVisible() const { return GetGameObject().ActiveSelf(); }

void BloodBar::FindOwner() {
  if (m_ownerFound) return;
  // Set before the search, so a bar without an owner does not search again and keeps the default
  // lift.
  m_ownerFound = true;
  if (const BaseRole* owner = GetGameObject().GetComponentInParent<BaseRole>()) {
    SetUnitLayer(owner->GetGameObject().Layer());
    m_lift = OwnerReach(*this) + kLiftOverBody;
  }
}

void BloodBar::Place() {
  FindOwner();
  if (engine::Transform* drawn = bar.Get()) PlaceOverhead(*drawn, GetTransform(), m_lift);
}

void BloodBar::Update() {
  if (isLookAt) Util::LookAtCamera(GetTransform(), true);
  Place();
}

}  // namespace riftguard
