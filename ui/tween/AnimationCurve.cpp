/*
 * Evaluates a keyframe curve by cubic Hermite interpolation, holding the end values outside the
 * key times. Keys must be sorted by time.
 */
#include "ui/tween/AnimationCurve.h"

namespace riftguard {

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  std::size_t next = 1;
  while (keys[next].time < t) ++next;
  const CurveKey& a = keys[next - 1];
  const CurveKey& b = keys[next];
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  const float s = (t - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // With zero tangents, values 0 and 1 and s = 0.25, the result is 0.15625.
  return (2.f * s3 - 3.f * s2 + 1.f) * a.value + (s3 - 2.f * s2 + s) * span * a.outTangent +
         (-2.f * s3 + 3.f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace riftguard
