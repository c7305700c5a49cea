#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

namespace riftguard {

class GameController;
class TeleportationArray;

// A fingerprint of a battle's course: FNV-1a over whole numbers (so it does
// not depend on float printing) of the wave, positions and health, sampled
// once per simulated second. Two runs with the same hash played alike.
class BattleHash {
 public:
  void Add(std::int64_t v);
  void Add(float v);
  void Add(const glm::vec3& p);
  void Sample(GameController& controller, const TeleportationArray* array);
  std::uint64_t Value() const { return m_value; }
  // 16 lowercase hex digits.
  static std::string Hex(std::uint64_t value);

 private:
  std::uint64_t m_value = 14695981039346656037ull;
};

}  // namespace riftguard
