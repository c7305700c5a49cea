#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "combat/BaseRole.h"
#include "data/tables/UnitData.h"

namespace riftguard {

// An enemy: built from its unit record and the bonuses of the wave that
// spawned it; walks to the teleportation array, fights the hero and beasts
// it meets, queues and charges its teleport at the array.
class Monster : public BaseRole {
 public:
  // Damage reduction in percent per SkillProperty (physics, lightning, plant).
  // Kept across reuse from the pool unless injury skills overwrite it.
  std::array<float, 3> InjuryList{0.f, 0.f, 0.f};

  bool isTeleport = false;
  std::int32_t teleportTime = 0;
  float t = 0.f;  // charge so far
  engine::Handle<ChargeDialView> countdownBar;
  std::optional<UnitData> unitTableData;
  std::int32_t monsterId = 0;
  bool isBoss = false;
  std::int32_t spawnWave = 0;  // the wave whose bonuses it carries; 0: the current one
  std::int32_t fallAnger = 0;
  std::int32_t fallXP = 0;
  std::int32_t deductBaseHp = 0;

  void SetMonsterID(std::int32_t id) { monsterId = id; }
  // Once per accumulated second while the monster carries buffs: the sum of
  // their per-second damage and one-time extras, less the plant resistance.
  void ApplyBuffDamage(float deltaTime);

  void OnInit() override;
  void CheckTargetUnit() override;
  void CheckTeleport();
  void TeleportStart();
  void OnModelSkillActionFinished(std::int32_t skillID) override;
  void DisplayDeadEffect();

  static constexpr float kArrayReach = 4.5f;

 private:
  void InitCountDown();
  void ShowCharge(bool charging);
  void DecideTarget();
  void SetWalk(bool on);
  // A poison tick deals its damage outside a skill's damage step: each
  // applying skill gets its share of the health removed.
  void BookPoisonDamage(const std::vector<std::pair<std::int32_t, float>>& parts, float sum, float removed,
                        bool killed);
  float m_bdTime = 1.f;  // the first tick comes on the first frame with a buff
};

}  // namespace riftguard
