#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "combat/Monster.h"
#include "data/tables/WaveData.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Routine.h"

namespace riftguard {

class GameController;

// The stage's waves: how many there are, the countdown to the next one (the
// double tap cuts it short, for experience), the roguelike choice between
// two waves, the spawners that bring each wave's monsters, and the field's
// clearing that moves the battle on. Living monsters are listed in spawn
// order; dead ones wait hidden for reuse.
class WaveRunner {
 public:
  static constexpr float kSpawnSpacing = 0.1f;

  explicit WaveRunner(GameController& battle) : m_battle(battle) {}

  std::int32_t wave = 0;
  std::int32_t maxWave = 0;
  float waveTime = 0.f;
  float waveIntervalTime = 0.f;  // -1: no next wave comes by time
  bool isCreationCompleted = false;
  std::vector<engine::Handle<Monster>> monsterPoolList;       // living, in spawn order
  std::vector<engine::Handle<Monster>> deadmonsterPoolList;   // hidden for reuse
  std::vector<engine::Handle<engine::Transform>> monsterPos;  // spawn anchors

  // maxWave becomes the number of waves the wave table has for the stage;
  // in the endless rift it is the furthest wave so far (0 without bands).
  void CountWaves(std::int32_t stage);
  // The record of wave `number` of this battle: the stage's row of the wave
  // table, or the rift's wave by its rule; null when there is none.
  const WaveData* Record(std::int32_t number);
  void InitWave();
  void Countdown(float dt);
  void StartSpawner(float spacing = kSpawnSpacing);
  // The screen double tap: the next wave now, for experience.
  void CallNextWaveEarly();
  void FinishCurrentWaveAndStartNextWave();
  // One monster of the unit table standing at a field point, outside any
  // wave's count (showcases and set pieces).
  Monster* SpawnAt(std::int32_t unitId, const glm::vec3& at);
  // With spawning done and the field empty: the next wave, or the victory.
  void CheckWaveCleared();
  bool IsWaveChangePending() const { return m_waveChangePending; }

 private:
  engine::Routine Spawner(std::int32_t spawnWave, float spacing);
  engine::Routine WaitHeroFreeThenFinish();
  Monster* SpawnOne(const UnitData& unit, std::int32_t anchor, const glm::vec3& offset, bool isBoss,
                    std::int32_t spawnWave);

  GameController& m_battle;
  std::int32_t m_activeSpawners = 0;
  bool m_waveChangePending = false;
  std::map<std::int32_t, WaveData> m_endlessWaves;  // the rift's waves, made when first asked for
};

}  // namespace riftguard
