#pragma once

namespace riftguard {

// What the array's look shows of the array: how much of its health is left
// and how fresh its last hit is. The battle's array provides it.
class ArrayHealthLook {
 public:
  // 0 to 1; an array without health reads full.
  virtual float LookHealthFill() const = 0;
  // 1 just hit, falling to 0 when the hit flash is over.
  virtual float LookHitFlash() const = 0;

  // The array's body radius per unit of its range: the look's size and the
  // collider that units meet.
  static constexpr float kBodyPerRange = 4.f;

 protected:
  ~ArrayHealthLook() = default;
};

}  // namespace riftguard
