/*
 * Drives a battle from wave to wave. InitWave advances the number and sets the countdown, then
 * StartSpawner launches a routine that places the monsters. The next change comes from the
 * countdown, the early call or a cleared field, and all three go through
 * FinishCurrentWaveAndStartNextWave, where one pending flag keeps changes from overlapping.
 * Spawners may overlap, so a shared counter decides when spawning is complete. Monsters come from
 * the pool of dead ones when a model matches, otherwise from a new instance.
 */
#include "combat/WaveRunner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>

#include "base/Config.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Util.h"
#include "combat/GameController.h"
#include "data/tables/EndlessWaveRule.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"
#include "services/localization/LanguageManager.h"

namespace riftguard {
namespace {

bool StageHasWave(std::int32_t stage, std::int32_t wave) {
  return TableDataClassCode::WaveDataTable().Contains(TableKey(stage, wave));
}

constexpr std::int32_t kEndlessWaveLangID = 963;  // "Wave {0}": the rift has no last wave

}  // namespace

void WaveRunner::CountWaves(std::int32_t stage) {
  if (m_battle.endless) {
    maxWave = Record(1) ? 1 : 0;
    return;
  }
  // Counts up to the first missing row and steps back one: rows 1, 2 and 3 stop at 4 and give 3. A
  // gap ends the count, so rows 1, 2 and 4 give 2, and a stage without rows gives 0.
  maxWave = 1;
  while (StageHasWave(stage, maxWave)) ++maxWave;
  --maxWave;
}

const WaveData* WaveRunner::Record(std::int32_t number) {
  if (!m_battle.endless) return TableDataClassCode::WaveDataTable().Find(TableKey(m_battle.levels, number));
  if (const auto made = m_endlessWaves.find(number); made != m_endlessWaves.end()) return &made->second;
  std::optional<WaveData> record = EndlessWaveRecord(number);
  if (!record) return nullptr;
  // Map entries keep their address when others are added, so a spawner can hold its record across
  // waits while later waves are made.
  return &m_endlessWaves.emplace(number, std::move(*record)).first->second;
}

void WaveRunner::InitWave() {
  // A negative interval alone does not mean the last wave, since a used-up countdown sets it too;
  // hence the check against maxWave as well.
  if (waveIntervalTime < 0.f && wave >= maxWave && !m_battle.endless) return;
  ++wave;
  BattleHud& hud = m_battle.hud;
  if (m_battle.endless) {
    maxWave = std::max(maxWave, wave);
    hud.waveText = Util::FormatText(LanguageManager::GetLanguage(kEndlessWaveLangID), {std::to_string(wave)});
  } else {
    hud.waveText = Util::FormatText(LanguageManager::GetLanguage(Config::WaveLangID),
                                    {std::to_string(wave), std::to_string(maxWave)});
  }
  waveTime = 0.f;
  // The wait is read from the next wave's record, not this one's. Without a next wave it becomes
  // -1, which keeps Countdown idle.
  const WaveData* next = Record(wave + 1);
  waveIntervalTime = next ? next->IntervalTime : -1.f;
  hud.countDownFill = 0.f;
  hud.countDownShown = false;
  hud.doubleClickShown = false;
  DLog::L(Util::FormatText("第{0}波开始", {std::to_string(wave)}), DLog::BattleTag);
}

void WaveRunner::Countdown(float dt) {
  if (waveIntervalTime <= 0.f) return;
  waveTime += dt;
  const float remaining = waveIntervalTime - waveTime;
  if (remaining <= static_cast<float>(Config::LevelCountDown)) {
    BattleHud& hud = m_battle.hud;
    hud.doubleClickShown = true;
    hud.countDownShown = true;
    // The fill grows as time runs out: with a LevelCountDown of 5 and 2 seconds remaining it is 1
    // - 2/5 = 0.6.
    hud.countDownFill = 1.f - remaining / static_cast<float>(Config::LevelCountDown);
  }
  if (waveTime >= waveIntervalTime) {
    waveTime -= waveIntervalTime;
    // Cleared before the change is requested, so later frames do not ask again while the hero is
    // busy or the choice is open.
    waveIntervalTime = -1.f;
    FinishCurrentWaveAndStartNextWave();
  }
}

void WaveRunner::CallNextWaveEarly() {
  Hero* h = m_battle.hero.Get();
  if (waveIntervalTime <= 0.f || (h && h->isTransformed) || m_battle.isGameOver || m_waveChangePending) return;
  // Unused seconds are rounded up and paid at 5 each: 7.2 seconds left count as 8 and give 40.
  m_battle.SetXpValue(static_cast<std::int32_t>(std::ceil(waveIntervalTime - waveTime)) * 5);
  waveIntervalTime = -1.f;  // the countdown of this wave is used up
  FinishCurrentWaveAndStartNextWave();
}

void WaveRunner::FinishCurrentWaveAndStartNextWave() {
  // Once settled nothing moves on; one change of wave at a time.
  if (m_battle.isGameOver || m_waveChangePending) return;
  Hero* h = m_battle.hero.Get();
  // While the hero is aiming a skill or transformed, the change is handed to a waiting routine.
  // The pending flag stays set meanwhile, so other requests are dropped.
  if (h && (h->status == Status::SelectedSkill || h->isTransformed)) {
    m_waveChangePending = true;
    m_battle.StartRoutine(WaitHeroFreeThenFinish());
    return;
  }
  m_waveChangePending = true;
  m_battle.Pause(PauseOwner::WaveChoice);
  // Shared, so that copies of the callback agree on whether it was answered.
  auto closed = std::make_shared<bool>(false);
  // Answered at most once, and only while this battle still runs.
  GameController::CloseCallback close = [self = engine::Handle<GameController>(&m_battle), this, closed] {
    if (!self || *closed) return;
    *closed = true;
    m_waveChangePending = false;
    // Resumed before the game-over check, so a battle settled during the choice does not keep this
    // pause. InitWave must come before StartSpawner, which reads the new wave number.
    m_battle.Resume(PauseOwner::WaveChoice);
    if (m_battle.isGameOver) return;
    InitWave();
    StartSpawner();
  };
  if (m_battle.showRoguelikeChoice)
    m_battle.showRoguelikeChoice(close);
  else
    close();
}

engine::Routine WaveRunner::WaitHeroFreeThenFinish() {
  co_await engine::WaitUntil{[self = engine::Handle<GameController>(&m_battle)] {
    GameController* c = self.Get();
    Hero* h = c ? c->hero.Get() : nullptr;
    // A missing hero keeps the routine waiting, as does a transformation model that is still
    // there.
    return h && h->status != Status::SelectedSkill && !h->transModel && !h->isTransformed;
  }};
  // Must be cleared first, or the call below would return at its own pending check.
  m_waveChangePending = false;
  FinishCurrentWaveAndStartNextWave();
}

void WaveRunner::StartSpawner(float spacing) {
  // A countdown can bring the next wave while an earlier spawner still runs, so they are counted
  // rather than flagged.
  ++m_activeSpawners;
  isCreationCompleted = false;
  m_battle.StartRoutine(Spawner(wave, spacing));
}

engine::Routine WaveRunner::Spawner(std::int32_t spawnWave, float spacing) {
  // Bound to its wave: its monsters carry that wave's bonuses, and only the
  // last running spawner marks the spawning as complete.
  auto finish = [this] {
    if (--m_activeSpawners <= 0) {
      m_activeSpawners = 0;
      isCreationCompleted = true;
      CheckWaveCleared();
    }
  };
  const WaveData* record = Record(spawnWave);
  // Even without a record the spawner has to sign off, or the counter would stay up and the field
  // could not count as cleared.
  if (!record) {
    finish();
    co_return;
  }
  const std::vector<std::int32_t> monsters = record->MonsterPoolIds();
  const std::vector<std::int32_t> bosses = record->BossPoolIds();
  const std::vector<std::int32_t> positions = record->PositionIndexes();
  const std::int32_t total = record->MonsterNum + record->BossNum;
  for (std::int32_t count = 0; count < total; ++count) {
    co_await engine::WaitSeconds{spacing};
    // Leaves without finish(), as CheckWaveCleared does nothing once the battle is settled.
    if (m_battle.isGameOver) co_return;
    // Rows 0 and 1 spread along x, to the lower and upper side; rows 2 and 3 along y, to the right
    // and left. The anchor index modulo 4 picks the row, so anchor 5 uses row 1.
    const glm::vec3 offsets[4] = {
        {Util::RandomFloat(-20.f, 20.f), Util::RandomFloat(-8.f, 0.f), 0.f},
        {Util::RandomFloat(-20.f, 20.f), Util::RandomFloat(0.f, 8.f), 0.f},
        {Util::RandomFloat(0.f, 8.f), Util::RandomFloat(-20.f, 20.f), 0.f},
        {Util::RandomFloat(-8.f, 0.f), Util::RandomFloat(-20.f, 20.f), 0.f}};
    const std::int32_t h =
        positions.empty() ? 0 : positions[static_cast<std::size_t>(Util::RandomInt(0, static_cast<std::int32_t>(positions.size())))];
    // Ordinary monsters come first: with 10 monsters and 2 bosses, counts 0 to 9 draw from the
    // monster pool and 10 and 11 from the boss pool.
    const bool isBoss = count >= record->MonsterNum;
    const std::vector<std::int32_t>& pool = isBoss ? bosses : monsters;
    if (pool.empty() || h < 0 || static_cast<std::size_t>(h) >= monsterPos.size()) {
      DLog::Error("波次数据错误：" + TableKey(m_battle.levels, spawnWave));
      // A bad draw uses up its place in the count but does not stop the loop, so finish() is still
      // reached.
      continue;
    }
    const std::int32_t unitId = pool[static_cast<std::size_t>(Util::RandomInt(0, static_cast<std::int32_t>(pool.size())))];
    const UnitData* unit = TableDataClassCode::UnitDataTable().Find(unitId);
    if (!unit) continue;
    SpawnOne(*unit, h, offsets[h % 4], isBoss, spawnWave);
  }
  finish();
}

Monster* WaveRunner::SpawnOne(const UnitData& unit, std::int32_t anchor, const glm::vec3& offset, bool isBoss,
                              std::int32_t spawnWave) {
  engine::Transform* parent = monsterPos[static_cast<std::size_t>(anchor)].Get();
  Monster* monster = nullptr;
  for (auto it = deadmonsterPoolList.begin(); it != deadmonsterPoolList.end(); ++it) {
    Monster* dead = it->Get();
    // A dead monster fits when its object's name contains the model name. Entries whose monster no
    // longer exists are passed over.
    if (!dead || dead->GetGameObject().Name().find(unit.ModelName) == std::string::npos) continue;
    monster = dead;
    // Erasing invalidates the iterator, so the loop must be left after this.
    deadmonsterPoolList.erase(it);
    monster->GetTransform().SetParent(parent, false);
    monster->GetTransform().SetLocalPosition(offset);
    monster->GetTransform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    monster->GetGameObject().SetActive(true);
    break;
  }
  if (!monster) {
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName), parent);
    if (!object) return nullptr;
    monster = &object->GetOrAddComponent<Monster>();
    monster->GetTransform().SetLocalPosition(offset);
  }
  // Set for new and reused monsters alike before OnInit, so these values never carry over from an
  // earlier life.
  monster->SetMonsterID(unit.Id);
  monster->isBoss = isBoss;
  monster->spawnWave = spawnWave;
  monster->OnInit();
  monsterPoolList.emplace_back(monster);
  return monster;
}

// Spawned at anchor 0 first, then moved to the wanted world position. The monster joins the living
// list, so while listed there it holds back the clearing of the wave.
Monster* WaveRunner::SpawnAt(std::int32_t unitId, const glm::vec3& at) {
  const UnitData* unit = TableDataClassCode::UnitDataTable().Find(unitId);
  engine::Transform* anchor = monsterPos.empty() ? nullptr : monsterPos[0].Get();
  if (!unit || !anchor) return nullptr;
  Monster* monster = SpawnOne(*unit, 0, glm::vec3(0.f), false, wave);
  if (monster) monster->GetTransform().SetPosition(at);
  return monster;
}

void WaveRunner::CheckWaveCleared() {
  if (m_battle.isGameOver || !isCreationCompleted || !monsterPoolList.empty()) return;
  // Asks for a record instead of comparing with maxWave, which in the endless rift merely follows
  // the current wave. After wave 3 of 3 there is no record 4, so the battle is won.
  if (Record(wave + 1))
    FinishCurrentWaveAndStartNextWave();
  else
    m_battle.StartGameOverMode(true, false);
}

}  // namespace riftguard
