/*
 * Goes through a stage's waves in order and returns the first reason one cannot be fought, or an
 * empty text.
 */
#include "combat/StageContent.h"

#include <vector>

#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

// What is wrong with one pool of a wave, or "".
std::string PoolProblem(const char* what, const std::vector<std::int32_t>& pool, std::int32_t count) {
  if (count < 0) return std::string(what) + " count " + std::to_string(count) + " is negative";
  if (count == 0) return "";
  if (pool.empty()) return std::string("its ") + what + " pool is empty";
  for (const std::int32_t id : pool)
    if (!TableDataClassCode::UnitDataTable().Contains(id))
      return std::string("its ") + what + " pool names unit " + std::to_string(id) + ", which the unit table lacks";
  return "";
}

}  // namespace

std::string UnplayableWaveOf(std::int32_t stage) {
  // Wave numbers must run without a gap, since the first absent row ends the check: with rows 1, 2
  // and 4, wave 4 is not looked at.
  for (std::int32_t wave = 1;; ++wave) {
    const WaveData* row = TableDataClassCode::WaveDataTable().Find(TableKey(stage, wave));
    if (!row) return "";
    std::string problem = PoolProblem("monster", row->MonsterPoolIds(), row->MonsterNum);
    if (problem.empty()) problem = PoolProblem("boss", row->BossPoolIds(), row->BossNum);
    // PoolProblem has already turned away negative counts, so this catches only 0 + 0.
    if (problem.empty() && row->MonsterNum + row->BossNum <= 0) problem = "it spawns no monster";
    if (!problem.empty()) return "wave " + TableKey(stage, wave) + " cannot be fought: " + problem;
  }
}

}  // namespace riftguard
