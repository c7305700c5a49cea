#pragma once
#include "combat/BaseRole.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace engine {
class ShapeRenderer;
class Transform;
}  // namespace engine

namespace riftguard {

// The overhead teleport charge of a monster: a dial that fills clockwise
// from the top.
class CountDownBar : public ChargeDialView {
 public:
  static constexpr float kLiftOverBody = 0.9f;  // over the top of the drawn look, clear of the health bar

  engine::Handle<engine::ShapeRenderer> img;  // the filled part of the dial
  engine::Handle<engine::Transform> dial;     // the drawn part, above the unit

  // Fill 0..1.
  void Init(float val);
  float FillAmount() const { return m_fill; }
  void SetFill(float fill) override { Init(fill); }
  void SetVisible(bool visible) override;

 protected:
  void Update() override;

 private:
  float m_fill = 0.f;
};

}  // namespace riftguard
