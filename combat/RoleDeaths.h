#pragma once
#include <cstdint>

#include "combat/Monster.h"
#include "engine/core/object/Object.h"

namespace riftguard {

class BaseRole;
class GameController;
class WaveRunner;
struct BeastSummons;

// What a unit's death does to the battle: a beast leaves the summons; a
// monster counts as a kill, pays its experience and the hero's anger and,
// once its death pose has played, goes hidden to the pool for reuse, which
// may clear the wave.
class RoleDeaths {
 public:
  RoleDeaths(GameController& battle, WaveRunner& waves, BeastSummons& beasts)
      : m_battle(battle), m_waves(waves), m_beasts(beasts) {}

  std::int32_t kills = 0;

  void OnRoleDead(BaseRole& role);

 private:
  void OnMonsterDeathFinished(engine::Handle<Monster> monster);

  GameController& m_battle;
  WaveRunner& m_waves;
  BeastSummons& m_beasts;
};

}  // namespace riftguard
