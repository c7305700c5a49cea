/*
 * Holds the game's one random generator and works out facing for transforms. The random helpers
 * share the single engine behind Random(), so one extra draw shifts every later result, and a
 * repeatable run needs SetSeed before its first draw. GetAngle and LookAtCamera keep no state.
 */
#include "base/Util.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/object/Transform.h"
#include "engine/core/render/Camera.h"
#include "base/GameHost.h"

namespace riftguard {
namespace {

constexpr double kTicksPerSecond = 1e7;  // local time is counted in 100 ns ticks
constexpr float kNormalizeEpsilon = 1e-5f;

// The running game's local time (its clock is the platform's, fixed in
// headless runs); the system clock when no game is attached.
std::uint64_t LocalTimeTicks() {
  if (GameHost::IsAttached()) {
    const engine::Time& time = GameHost::Time();
    const double seconds = static_cast<double>(engine::FromCalendar(time.LocalNow()));
    const double fraction = std::fmod(time.RealtimeSinceStartup(), 1.0);
    return static_cast<std::uint64_t>((seconds + fraction) * kTicksPerSecond);
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100);
}

// Vectors of length 1e-5 or less become zero, which leaves GetAngle with a dot of 0 and so 90
// degrees.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > kNormalizeEpsilon ? v / length : glm::vec3(0.f);
}

}  // namespace

std::mt19937& Util::Random() {
  static std::mt19937 random(~static_cast<std::uint32_t>(LocalTimeTicks()));
  return random;
}

void Util::SetSeed(std::uint64_t seed) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  Random().seed(sequence);
}

std::int32_t Util::RandomInt(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  // Widened first, since max - min can overflow 32 bits: the full range gives 4294967295.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Draws below 2^32 mod span would favour the low values: draw again.
  const std::uint32_t threshold = (0u - span) % span;
  // With span 10 the threshold is 6: draws 0 to 5 are rejected and the 4294967290 left divide
  // evenly by 10.
  std::uint32_t draw = Random()();
  while (draw < threshold) draw = Random()();
  return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + draw % span);
}

float Util::RandomFloat(float min, float max) {
  // The top 24 bits fill a float's mantissa exactly.
  const float unit = static_cast<float>(Random()() >> 8) * (1.f / 16777216.f);
  return min + unit * (max - min);
}

float Util::GetAngle(const engine::Transform& trans1, const glm::vec3& targetPos, const glm::vec3& dir) {
  const glm::vec3 facing = NormalizedOrZero(trans1.Rotation() * dir);
  const glm::vec3 toTarget = targetPos - trans1.Position();
  const float dot = glm::dot(facing, NormalizedOrZero(toTarget));
  // Rounding can push the dot just past 1, where acos gives NaN.
  float angle = glm::degrees(std::acos(std::clamp(dot, -1.f, 1.f)));
  // For a facing along +x, the two flips give targets off the axes the sign of y: offset (1, -1)
  // yields -45, (-1, 1) yields 135.
  if (dot < 0.f) angle = -angle;
  if (toTarget.x * toTarget.y < 0.f) angle = -angle;
  return angle;
}

void Util::LookAtCamera(engine::Transform& transf, bool isSetX) {
  const engine::Camera* camera = engine::Camera::Main(transf.GetWorld());
  if (!camera) return;
  const glm::vec3 p = transf.Position();
  const glm::vec3 c = camera->GetTransform().Position();
  const glm::vec3 f = camera->GetTransform().Forward();
  glm::vec3 offset = p - c;
  const float forwardSquared = glm::dot(f, f);
  // Drops the offset's part along the view direction, so displays turn parallel instead of
  // converging on the camera: with the camera at (0, 0, -10) and forward +z, a display at (3, 4,
  // 0) looks at (3, 4, -10).
  if (forwardSquared >= std::numeric_limits<float>::denorm_min()) offset -= f * (glm::dot(offset, f) / forwardSquared);
  transf.LookAt(c + offset);
  const glm::vec3 euler = transf.EulerAngles();
  transf.SetEulerAngles({isSetX ? euler.x - 180.f : euler.x, euler.y, euler.z - 180.f});
}

}  // namespace riftguard
