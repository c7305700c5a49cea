#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "skills/Buff.h"
#include "skills/SkillLogic.h"
#include "tests/skills/BattleArena.h"

namespace riftguard {
namespace {

using testing::BattleArena;

// Built on the hero-base, physical and lightning branches; the integrator
// empties this list when those behaviours arrive.
const std::set<std::int32_t> kBuiltOnOtherBranches = {
    4,    7,    10,   12,   13,   1007, 1008, 1009, 1058, 1059, 1060, 1064, 1065, 1066, 5003, 5004,  // hero base, physical
    1001, 1002, 1003, 1013, 1014, 1015, 1032, 1033, 1034, 1051, 1052, 1053};                        // lightning

constexpr glm::vec3 kFront{6, 0, 0};  // where the monsters stand and skills are aimed

// Everything a skill can change that a player would see or pay for:
// health and buffs of every unit, resistances and taunts, the hero's mirror
// numbers, every beast with its attack and callbacks, and the extras of the
// skill a talent strengthens.
std::string Fingerprint(BattleArena& b, const std::vector<engine::Handle<Monster>>& monsters, const Skill* watched) {
  std::ostringstream out;
  for (const auto& handle : monsters) {
    const Monster* m = handle.Get();
    if (!m) {
      out << "gone;";
      continue;
    }
    out << "m " << m->Hp() << " taunt " << m->isTaunt << " res " << m->InjuryList[0] << "," << m->InjuryList[1] << ","
        << m->InjuryList[2] << " buffs";
    for (const auto& buff : m->Buffs) out << " " << buff->buffID;
    out << ";";
  }
  if (const Hero* h = b.controller->hero.Get())
    out << "hero " << h->Hp() << " " << h->inheritanceDamage << " " << h->PhysicalSkillDamageBonus << " "
        << h->PhysicalSkillCDBonus << " " << h->PhysicalSkillCostMp << " image " << (h->mirrorHero.Get() != nullptr) << ";";
  for (Beast* beast : b.Beasts()) {
    out << "beast " << beast->property << " " << beast->Hp() << "/" << beast->MaxHp() << " " << beast->BasicDamange()
        << " rebound " << static_cast<bool>(beast->reboundCB) << " blast " << static_cast<bool>(beast->selfDestructCB);
    if (!beast->Skills.empty()) {
      const Skill& a = *beast->Skills[0];
      out << " attack " << a.radius << " " << a.damageTabVal << " " << a.hitEffect << " " << a.additionalExtraCtrl.damage
          << " bounce " << static_cast<bool>(a.targetRangeLogicCB);
    }
    out << ";";
  }
  if (watched) {
    const Parameter& p = watched->additionalExtraCtrl;
    out << "extra " << p.hp << " " << p.radius << " " << p.angle << " " << p.damage << " " << p.duration << " " << p.cd
        << " " << p.limit << " " << p.buffDamage << " " << p.inheritanceDamage << " " << p.physicalSkillDamageBonus << " "
        << p.physicalSkillCDBonus << " " << p.physicalSkillCostMp << " " << (p.buffList ? p.buffList->size() : 0u) << " "
        << p.effectDetail;
  }
  return out.str();
}

// Three monsters that fight what comes near them, and a fourth beside them
// that waits; all tough enough to outlive a few seconds of skills.
std::vector<engine::Handle<Monster>> Field(BattleArena& b) {
  std::vector<engine::Handle<Monster>> monsters;
  for (const glm::vec3 offset : {glm::vec3(0.5f, 0, 0), glm::vec3(-0.5f, 0.8f, 0), glm::vec3(0, -1.2f, 0)}) {
    Monster& m = b.Spawn(kFront + offset);
    m.SetMaxHp(1000.f);
    monsters.emplace_back(&m);
  }
  Monster& waiting = b.Dummy(kFront + glm::vec3(2.f, 0, 0));
  waiting.SetMaxHp(1000.f);
  monsters.emplace_back(&waiting);
  b.Aim(kFront);
  return monsters;
}

std::int32_t UnitHolding(std::int32_t skillId) {
  for (const UnitData& unit : TableDataClassCode::UnitDataTable()) {
    const std::vector<std::int32_t> ids = unit.InitSkillIds();
    if (std::find(ids.begin(), ids.end(), skillId) != ids.end()) return unit.Id;
  }
  return 0;
}

// One battle with the skill fired (or bought and its skill fired) or not.
std::string Outcome(std::int32_t id, bool withIt) {
  BattleArena b;
  const std::vector<engine::Handle<Monster>> monsters = Field(b);
  const SkillData& row = TableDataClassCode::SkillDataTable().At(id);
  const auto type = static_cast<SkillType>(row.Type);
  const Skill* watched = nullptr;
  std::shared_ptr<Skill> keep;
  if (id == 1) {
    if (withIt) b.hero->normalSkill->TriggerSkillLogic(1, b.hero, monsters[0].Get());
  } else if (type == SkillType::InjurySkill) {
    Monster& m = *monsters[3].Get();
    if (withIt) Skill::Create(id, 1, &m)->TriggerSkillLogic(id, &m, nullptr);
  } else if (type == SkillType::Normal) {
    // A unit's attack: a beast's on the monsters, a monster's on the hero.
    const std::int32_t unitId = UnitHolding(id);
    const UnitData& unit = TableDataClassCode::UnitDataTable().At(unitId);
    BaseRole* holder = nullptr;
    BaseRole* target = nullptr;
    if (unit.Type == 2) {
      b.Aim(kFront - glm::vec3(1.f, 0, 0));
      Beast* beast = b.controller->InitBeast(unitId, 0, 500.f, id == 5002 ? 0.f : 30.f, 0.f);
      beast->searchRange = 0.f;  // it fires only when told
      holder = beast;
      target = monsters[0].Get();
    } else {
      holder = &b.Dummy({0, -3, 0}, unitId);
      target = b.hero;
    }
    for (const auto& s : holder->Skills)
      if (s->skillID == id && withIt) s->TriggerSkillLogic(id, holder, target);
  } else if (type == SkillType::SkillTalent || type == SkillType::RoguelikeSkill) {
    std::shared_ptr<Skill> pre = row.PreID == 1 ? b.hero->normalSkill : b.Held(row.PreID);
    watched = pre.get();
    if (withIt) b.Buy(id);
    if (!kBuiltOnOtherBranches.contains(row.PreID)) pre->TriggerSkillLogic(row.PreID, b.hero, monsters[0].Get());
  } else {
    keep = b.Held(id);
    watched = keep.get();
    if (withIt) keep->TriggerSkillLogic(id, b.hero, monsters[0].Get());
  }
  b.arena.Seconds(3.f);
  return Fingerprint(b, monsters, watched);
}

class SkillTableWalk : public ::testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

// Every skill id has a behaviour, and firing or buying it changes the battle.
TEST_P(SkillTableWalk, EverySkillHasAnObservableEffect) {
  const auto [first, last] = GetParam();
  std::vector<std::int32_t> ids;
  {
    BattleArena tablesLoaded;
    for (const SkillData& row : TableDataClassCode::SkillDataTable())
      if (row.Id >= first && row.Id <= last && !kBuiltOnOtherBranches.contains(row.Id)) ids.push_back(row.Id);
  }
  ASSERT_FALSE(ids.empty());
  for (std::int32_t id : ids) {
    EXPECT_TRUE(SkillLogic::HasSkillLogic(id)) << id;
    EXPECT_NE(Outcome(id, true), Outcome(id, false)) << "skill " << id << " changes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(ByFamily, SkillTableWalk,
                         ::testing::Values(std::pair{1, 13}, std::pair{1001, 1019}, std::pair{1020, 1031},
                                           std::pair{1032, 1044}, std::pair{1045, 1057}, std::pair{1058, 1076},
                                           std::pair{5001, 6003}));

}  // namespace
}  // namespace riftguard
