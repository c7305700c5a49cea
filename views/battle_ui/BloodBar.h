#pragma once
#include "combat/BaseRole.h"
#include "engine/core/object/Object.h"

namespace engine {
class ShapeRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace riftguard {

// The overhead health bar of a unit: a coloured fill on a dark track, and
// optionally the numbers above it. Monsters' bars are red, the hero's blue,
// others green.
class BloodBar : public HealthBarView {
 public:
  static constexpr float kWidth = 1.6f;
  static constexpr float kLiftOverBody = 0.3f;  // over the top of the drawn look

  engine::Handle<engine::ShapeRenderer> hpSlider;  // the fill, pivot at its left edge
  engine::Handle<engine::TextMesh> hpTxt;
  bool isLookAt = false;
  engine::Handle<engine::Transform> bar;  // the drawn part, lifted above the unit

  void Init(bool isDisplayText);
  void ShowHpText(float hp, float maxHp);
  // The fill, 0..1.
  float Value() const { return m_value; }
  // Colours the fill for a unit of this layer.
  void SetUnitLayer(int layer);

  void Show(float hp, float maxHp) override { ShowHpText(hp, maxHp); }
  void SetVisible(bool visible) override;
  bool IsVisible() const override;

 protected:
  void Update() override;

 private:
  void FindOwner();
  void Place();
  float m_value = 1.f;
  bool m_ownerFound = false;
  float m_lift = kLiftOverBody;
};

}  // namespace riftguard
