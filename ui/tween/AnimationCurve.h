#pragma once
#include <utility>
#include <vector>

namespace riftguard {

// One key of an easing curve: a value at a time with its slopes.
struct CurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
};

// A cubic Hermite curve through its keys, flat before the first key and after
// the last. Tweens map their percent through it; values may leave 0..1 for
// overshooting animations.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> curveKeys) : keys(std::move(curveKeys)) {}

  // From (0, 0) to (1, 1) with flat ends: 3t^2 - 2t^3.
  static AnimationCurve EaseInOut() { return AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}); }
  static AnimationCurve Linear() { return AnimationCurve({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}}); }

  // Keys sorted by time. An empty curve reads 0.
  std::vector<CurveKey> keys;

  float Evaluate(float t) const;
};

}  // namespace riftguard
