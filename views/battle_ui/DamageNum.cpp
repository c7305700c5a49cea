/*
 * Shows one hit or heal at a time as a number that pops, rises and then hides itself. ShowText and
 * ShowHeal choose the text and kind, and Show restarts the timer, look, spread and tween, so a new
 * value replaces one still on screen. Init has to run before the first show, because it finds the
 * tween that lifts the text.
 */
#include "views/battle_ui/DamageNum.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/Hero.h"
#include "views/battle_ui/BattleUiTemplates.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/render/TextMesh.h"
#include "base/Util.h"
#include "ui/tween/TPosition.h"

namespace riftguard {

void DamageNum::Init() {
  engine::TextMesh* text = damageTxt.Get();
  tUIPosY = engine::Handle<TPosition>(text ? text->GetGameObject().GetComponent<TPosition>() : nullptr);
}

DamageNum::Look DamageNum::LookOf(Kind kind) {
  switch (kind) {
    case Kind::HeroHit:
      return {0.8f, {1.f, 0.36f, 0.3f, 1.f}};
    case Kind::HeavyHit:
      return {1.3f, {1.f, 0.82f, 0.25f, 1.f}};
    case Kind::Heal:
      return {0.8f, {0.45f, 1.f, 0.5f, 1.f}};
    case Kind::MonsterHit:
      break;
  }
  // Plain monster hits leave the switch and land here.
  return {0.95f, engine::Color::White()};
}

glm::vec2 DamageNum::SpreadOf(std::uint32_t hit) {
  // Golden-angle steps on a small disc: neighbours land apart, none far off.
  constexpr float kGoldenAngle = 2.39996323f;
  constexpr float kRadius = 0.7f;
  const float angle = kGoldenAngle * static_cast<float>(hit);
  // The remainder plus one runs from 1 to 7, so the radius stays between about 0.26 and 0.7; the
  // root spreads the points evenly over the disc. Hit 1 gives radius 0.37 and an offset near
  // (-0.28, 0.13), its height halved to keep the spread flat.
  const float radius = kRadius * std::sqrt(static_cast<float>(hit % 7 + 1) / 7.f);
  return {radius * std::cos(angle), 0.5f * radius * std::sin(angle)};
}

DamageNum::Kind DamageNum::KindOf(float amount) const {
  const BaseRole* owner = GetGameObject().GetComponentInParent<BaseRole>();
  // Checked first, so even a huge hit on the hero keeps the hero's look. Without an owner the cast
  // yields null and the result is MonsterHit.
  if (dynamic_cast<const Hero*>(owner)) return Kind::HeroHit;
  if (owner && owner->MaxHp() > 0.f && amount >= kHeavyShare * owner->MaxHp()) return Kind::HeavyHit;
  return Kind::MonsterHit;
}

// Rounded up, so a hit of 0.2 reads 1 and not 0.
void DamageNum::ShowText(float f) { Show(std::to_string(static_cast<long long>(std::ceil(f))), KindOf(f)); }

void DamageNum::ShowHeal(float amount) {
  Show("+" + std::to_string(static_cast<long long>(std::ceil(amount))), Kind::Heal);
}

void DamageNum::Show(const std::string& value, Kind shown) {
  time = 0.f;
  kind = shown;
  const Look look = LookOf(kind);
  // The first hit stands straight above the unit, later ones step aside.
  m_spread = m_hits == 0 ? glm::vec2(0.f) : SpreadOf(m_hits);
  // Heals count too, and hiding does not reset the count.
  ++m_hits;
  if (engine::TextMesh* shadow = shadowTxt.Get()) {
    shadow->text = value;
    shadow->size = look.size;
  }
  engine::TextMesh* text = damageTxt.Get();
  if (text) {
    text->text = value;
    text->size = look.size;
    text->color = look.color;
    text->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
    text->GetTransform().SetLocalScale(glm::vec3(kPopScale, kPopScale, 1.f));
  }
  GetGameObject().SetActive(true);
  Place();
  if (TPosition* lift = tUIPosY.Get()) {
    lift->SetPercent(0.f);
    lift->Play(true);
  }
}

void DamageNum::Hide() { GetGameObject().SetActive(false); }

void DamageNum::Place() {
  if (engine::Transform* start = holder.Get()) {
    PlaceOverhead(*start, GetTransform(), OwnerArea(*this) + kLiftOverBody);
    // PlaceOverhead has just set an absolute position, so the spread does not add up from frame to
    // frame.
    start->SetPosition(start->Position() + glm::vec3(m_spread, 0.f));
  }
}

void DamageNum::Update() {
  Util::LookAtCamera(GetTransform(), true);
  Place();
  time += GetWorld().GetTime().DeltaTime();
  // The pop: big on the hit, settling to its size.
  const float pop = 1.f + (kPopScale - 1.f) * std::max(0.f, 1.f - time / kPopSeconds);
  // The scale falls evenly from kPopScale to 1 within kPopSeconds and then stays at 1.
  if (engine::TextMesh* text = damageTxt.Get()) text->GetTransform().SetLocalScale(glm::vec3(pop, pop, 1.f));
  if (time >= intervalTime) {
    time = 0.f;
    // Only deactivated, not destroyed, so the next Show can use the same object again.
    GetGameObject().SetActive(false);
  }
}

}  // namespace riftguard
