/*
 * Works out what the hero must carry to show one skill and, once the battle is running, sets the
 * scene a single time. LoadoutFor follows a talent back to the skill it builds on. Update waits
 * for the hero, then spawns the crowd and fills the anger or buys the talent.
 */
#include "combat/SkillShowcase.h"

#include <cmath>

#include "combat/GameController.h"
#include "combat/Skill.h"
#include "base/Util.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr glm::vec3 kCrowdCentre{0.f, -11.f, 0.f};  // in front of the hero's start
constexpr float kCrowdRadius = 3.f;

bool IsTalentOrUpgrade(std::int32_t type) {
  return type == static_cast<std::int32_t>(SkillType::SkillTalent) ||
         type == static_cast<std::int32_t>(SkillType::RoguelikeSkill);
}

}  // namespace

TrialLoadout SkillShowcase::LoadoutFor(std::int32_t skillID) {
  TrialLoadout loadout;
  const SkillData* row = TableDataClassCode::SkillDataTable().Find(skillID);
  if (!row) return loadout;
  switch (static_cast<SkillType>(row->Type)) {
    case SkillType::BigMove: loadout.bigMove = skillID; break;
    case SkillType::Passive: loadout.passive = skillID; break;
    case SkillType::Active: loadout.equip = std::vector<std::int32_t>{skillID}; break;
    // The PreID chain is followed until a carried type is reached, so an upgrade of a talent of an
    // active skill gives that active skill. A PreID of 1, the normal attack, leaves the loadout
    // empty. The links must not form a loop.
    default:
      // A talent or upgrade shows on the skill it strengthens.
      if (IsTalentOrUpgrade(row->Type) && row->PreID > 1) return LoadoutFor(row->PreID);
      break;
  }
  return loadout;
}

void SkillShowcase::Update() {
  if (m_ready) return;
  GameController* controller = GameController::Instance();
  Hero* hero = controller ? controller->hero.Get() : nullptr;
  if (!hero || controller->framesRun < 2) return;
  // Set before the tables are read, so a missing row does not bring a second crowd.
  m_ready = true;
  const SkillData* row = TableDataClassCode::SkillDataTable().Find(skillID);
  const WaveData* wave = TableDataClassCode::WaveDataTable().Find(TableKey(controller->levels, 1));
  const std::vector<std::int32_t> pool = wave ? wave->MonsterPoolIds() : std::vector<std::int32_t>{};
  for (int i = 0; i < kCrowd && !pool.empty(); ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kCrowd);
    // The root spreads the crowd evenly over the disc's area: the radii run 1.5, 2.12, 2.6 and 3
    // in turn.
    const float r = kCrowdRadius * std::sqrt(static_cast<float>(i % 4 + 1) / 4.f);
    controller->SpawnAt(pool[static_cast<std::size_t>(i) % pool.size()], kCrowdCentre + r * glm::vec3(std::cos(a), std::sin(a), 0.f));
  }
  if (!row) return;
  if (row->Type == static_cast<std::int32_t>(SkillType::BigMove)) hero->SetAngerValue(static_cast<float>(hero->maxAnger));
  if (IsTalentOrUpgrade(row->Type)) {
    auto bought = Skill::Create(skillID, 1, hero);
    bought->TriggerRogueSkillLogic(skillID);
    hero->RogueSkills[skillID] = bought;
  }
}

}  // namespace riftguard
