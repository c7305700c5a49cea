#pragma once
#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace riftguard {

// Helpers the skills, roles and battle displays share.
class Util {
 public:
  // --- The game's one random generator ---
  // Uniform in [min, max); min when the range is empty (max <= min).
  static std::int32_t RandomInt(std::int32_t min, std::int32_t max);
  // min + (uniform in [0, 1)) * (max - min).
  static float RandomFloat(float min, float max);
  // Fixes the sequence (the --seed option). Unseeded, the generator is
  // seeded from the local time on its first use.
  static void SetSeed(std::uint64_t seed);

  // The current hero's basic damage; poison from a beast without damage
  // of its own uses it.
  static inline float curHeroBasicDamage = 0.f;

  // --- Facing on the battlefield plane ---
  // Signed angle in degrees between trans1's rotated dir and the way to
  // targetPos; 90 when the target is at trans1's own position.
  static float GetAngle(const engine::Transform& trans1, const glm::vec3& targetPos, const glm::vec3& dir);
  // Turns a floating display (health bar, damage number) to the main
  // camera; isSetX also flips it about x. Without a camera nothing turns.
  static void LookAtCamera(engine::Transform& transf, bool isSetX);

 private:
  static std::mt19937& Random();
};

}  // namespace riftguard
