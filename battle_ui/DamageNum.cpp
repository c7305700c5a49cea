/*
 * Floats a number over a unit and hides it when its time is up. Init finds the lift tween that
 * ShowText plays. ShowText activates the object and zeroes the clock, and Update then keeps it
 * placed and facing the camera until it switches the object off.
 */
#include "battle_ui/DamageNum.h"

#include <cmath>
#include <string>

#include "battle_ui/BattleUiTemplates.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/render/TextMesh.h"
#include "skills/Util.h"
#include "ui/tween/TPosition.h"

namespace riftguard {

void DamageNum::Init() {
  engine::TextMesh* text = damageTxt.Get();
  tUIPosY = engine::Handle<TPosition>(text ? text->GetGameObject().GetComponent<TPosition>() : nullptr);
}

void DamageNum::ShowText(float f) {
  time = 0.f;
  const std::string value = std::to_string(static_cast<long long>(std::ceil(f)));
  if (engine::TextMesh* shadow = shadowTxt.Get()) shadow->text = value;
  engine::TextMesh* text = damageTxt.Get();
  if (text) {
    text->text = value;
    text->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
  }
  GetGameObject().SetActive(true);
  // Placed at once, so a reused number does not first appear over its old spot.
  Place();
  if (TPosition* lift = tUIPosY.Get()) {
    lift->SetPercent(0.f);
    lift->Play(true);
  }
}

void DamageNum::Hide() { GetGameObject().SetActive(false); }

void DamageNum::Place() {
  // Without a holder the number stays where it was.
  if (engine::Transform* start = holder.Get()) PlaceOverhead(*start, GetTransform(), OwnerArea(*this) + kLiftOverBody);
}

void DamageNum::Update() {
  Util::LookAtCamera(GetTransform(), true);
  Place();
  time += GetWorld().GetTime().DeltaTime();
  if (time >= intervalTime) {
    time = 0.f;
    GetGameObject().SetActive(false);
  }
}

}  // namespace riftguard
