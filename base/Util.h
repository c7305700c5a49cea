#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace riftguard {

class Skill;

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

  // --- The current hero as the save has it ---
  static inline std::int32_t curHeroLevel = 1;
  // Its basic damage at that level; descriptions show damage with it, and
  // poison from a beast without damage of its own uses it.
  static inline float curHeroBasicDamage = 0.f;
  // Refreshes both from the save's current hero and the hero level table;
  // on a gap in either they stay as they were and the gap is logged.
  static void GetCurHeroLvAndBasicDamage();

  // --- Skill descriptions ---
  // The description template of a skill filled with its table values at
  // one level. Empty (and logged) when the skill or the level has no row.
  static std::string GetSkillDescription(std::int32_t skillID, std::int32_t skilllv);
  // The same for a skill in battle, its numbers in green with every bonus
  // the battle added.
  static std::string GetSkillDescription(const Skill& skill);
  // Fills the numbered placeholders of a template: {k} with args[k], and
  // {k,n} with args[k] padded on the left with spaces to n characters
  // (-n pads on the right), and {k:Dn} with the whole number args[k] given
  // leading zeros up to n digits (a clock's "05"). Anything else, a stray brace or an index past
  // the arguments included, stays as it is written.
  static std::string FormatText(std::string_view text, const std::vector<std::string>& args);

  // --- Facing on the battlefield plane ---
  // Signed angle in degrees between trans1's rotated dir and the way to
  // targetPos; 90 when the target is at trans1's own position.
  static float GetAngle(const engine::Transform& trans1, const glm::vec3& targetPos, const glm::vec3& dir);
  // Turns a floating display (health bar, damage number) to the main
  // camera; isSetX also flips it about x. Without a camera nothing turns.
  static void LookAtCamera(engine::Transform& transf, bool isSetX);

 private:
  static std::mt19937& Random();

  // How descriptions show a number of a live skill: in green.
  static inline const std::string colorText = "<color=#00FF00>{0}</color>";
};

}  // namespace riftguard
