#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

#include "combat/BaseRole.h"
#include "engine/core/object/Object.h"
#include "engine/core/render/DrawList.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace riftguard {

class TPosition;

// The floating damage number of a unit, with a dark shadow, lifted by its
// tween and gone after `intervalTime`. A new hit restarts it a little to the
// side of the last, so that quick hits do not stack; each hit pops in. The
// look tells the kinds apart: the hero's own wounds, an ordinary hit on a
// monster, a heavy hit (a fifth of the monster's health or more), and health
// gained ("+N" in green).
class DamageNum : public DamageNumberView {
 public:
  static constexpr float kLiftOverBody = 0.9f;
  static constexpr float kHeavyShare = 0.2f;
  static constexpr float kPopSeconds = 0.15f;
  static constexpr float kPopScale = 1.6f;

  enum class Kind { HeroHit, MonsterHit, HeavyHit, Heal };
  struct Look {
    float size;
    engine::Color color;
  };
  static Look LookOf(Kind kind);
  // The side step of the n-th hit: a fixed scatter, so the battle's random
  // sequence is left alone.
  static glm::vec2 SpreadOf(std::uint32_t hit);

  engine::Handle<engine::TextMesh> damageTxt;
  engine::Handle<engine::TextMesh> shadowTxt;  // the same text, dark, just behind
  float time = 0.f;           // seconds shown
  float intervalTime = 0.5f;  // display time
  Kind kind = Kind::MonsterHit;  // of the last hit shown
  engine::Handle<TPosition> tUIPosY;  // the lift, on the text's object
  engine::Handle<engine::Transform> holder;  // where the text starts, above the unit

  // Finds the lift tween on the text's object.
  void Init();
  // Restarts the display with ⌈f⌉.
  void ShowText(float f);

  void ShowNum(float amount) override { ShowText(amount); }
  void ShowHeal(float amount) override;
  void Hide() override;

 protected:
  void OnCreate() override { Init(); }
  void Update() override;

 private:
  void Place();
  void Show(const std::string& value, Kind shown);
  Kind KindOf(float amount) const;

  std::uint32_t m_hits = 0;
  glm::vec2 m_spread{0.f};
};

}  // namespace riftguard
