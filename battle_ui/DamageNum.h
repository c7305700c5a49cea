#pragma once
#include "battle/BaseRole.h"
#include "engine/core/object/Object.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace riftguard {

class TPosition;

// The floating damage number of a unit: white with a dark shadow, lifted by
// its tween and gone after `intervalTime`. A new hit restarts it.
class DamageNum : public DamageNumberView {
 public:
  static constexpr float kLiftOverBody = 0.9f;

  engine::Handle<engine::TextMesh> damageTxt;
  engine::Handle<engine::TextMesh> shadowTxt;  // the same text, dark, just behind
  float time = 0.f;           // seconds shown
  float intervalTime = 0.5f;  // display time
  engine::Handle<TPosition> tUIPosY;  // the lift, on the text's object
  engine::Handle<engine::Transform> holder;  // where the text starts, above the unit

  // Finds the lift tween on the text's object.
  void Init();
  // Restarts the display with ⌈f⌉.
  void ShowText(float f);

  void ShowNum(float amount) override { ShowText(amount); }
  void Hide() override;

 protected:
  void OnCreate() override { Init(); }
  void Update() override;

 private:
  void Place();
};

}  // namespace riftguard
