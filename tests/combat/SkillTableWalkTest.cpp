#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "combat/Buff.h"
#include "combat/SkillLogic.h"
#include "tests/combat/BattleArena.h"

namespace riftguard {
namespace {

using testing::BattleArena;


constexpr glm::vec3 kFront{6, 0, 0};  // where the monsters stand and skills are aimed
constexpr glm::vec3 kHeroAt{3, 0, 0};  // close enough for the skills cast round the hero

// Everything a skill can change that a player would see or pay for:
// health, place and buffs of every unit, resistances and taunts, the hero's mirror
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
    const glm::vec3 at = glm::round(m->GetTransform().Position() * 10.f);
    out << "m " << m->Hp() << " at " << at.x << "," << at.y << " taunt " << m->isTaunt << " res " << m->InjuryList[0] << "," << m->InjuryList[1] << ","
        << m->InjuryList[2] << " buffs";
    for (const auto& buff : m->Buffs) out << " " << buff->buffID;
    out << ";";
  }
  if (const Hero* h = b.controller->hero.Get())
    out << "hero " << h->Hp() << " at " << glm::round(h->GetTransform().Position().y * 10.f) << " " << h->inheritanceDamage << " " << h->PhysicalSkillDamageBonus << " "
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

// Three monsters that fight what comes near them, a fourth beside them that
// waits, and one waiting in front of the hero; all tough enough to outlive a
// few seconds of skills.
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
  b.hero->GetTransform().SetPosition(kHeroAt);
  // One more in front of the hero as it stands (facing down the field), for
  // the sweeps, dashes and rays released in place.
  Monster& ahead = b.Dummy(kHeroAt + glm::vec3(0, -2.f, 0));
  ahead.SetMaxHp(1000.f);
  monsters.emplace_back(&ahead);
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
  std::string extra;
  engine::Handle<Monster> bystander;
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
    } else if (unit.Type == 3) {
      // A transformation form's strike: the hero takes the form first.
      b.hero->TransformUnitStart(unitId);
      b.arena.Seconds(1.5f);
      holder = b.hero;
      target = monsters[4].Get();
    } else {
      holder = &b.Dummy({0, -3, 0}, unitId);
      target = b.hero;
    }
    for (const auto& s : holder->Skills)
      if (s && s->skillID == id && withIt) s->TriggerSkillLogic(id, holder, target);
    // A transformed form's strike only plays its animation.
    b.arena.Frames(3);
    if (ModelController* model = holder->model.Get()) extra = " pose " + model->CurrentStateName();
  } else if (type == SkillType::SkillTalent || type == SkillType::RoguelikeSkill) {
    std::shared_ptr<Skill> pre = row.PreID == 1 ? b.hero->normalSkill : b.Held(row.PreID);
    watched = pre.get();
    // The small ring rises from beasts inside the electric ring; the ray's
    // talents need a monster about to die, or a poisoned one.
    if (id == 1014) b.controller->InitBeast(101, 0, 500.f, 0.f, 0.f);
    if (id == 1052) {
      monsters[4]->SetHpValue(20.f - monsters[4]->Hp(), false, false);
      Monster& beside = b.Dummy(kHeroAt + glm::vec3(0.8f, -2.f, 0));  // caught by the explosion
      beside.SetMaxHp(1000.f);
      bystander = engine::Handle<Monster>(&beside);
    }
    if (id == 1053) Buff::Create(1, 1, false)->TriggerBuffLogic(b.hero, monsters[4].Get());
    if (withIt) b.Buy(id);
    pre->TriggerSkillLogic(row.PreID, b.hero, monsters[0].Get());
  } else {
    keep = b.Held(id);
    watched = keep.get();
    if (withIt) keep->TriggerSkillLogic(id, b.hero, monsters[0].Get());
  }
  b.arena.Seconds(3.f);
  if (const Monster* m = bystander.Get()) extra += " bystander " + std::to_string(m->Hp());
  return Fingerprint(b, monsters, watched) + extra;
}

class SkillTableWalk : public ::testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

// Every skill id has a behaviour, and firing or buying it changes the battle.
TEST_P(SkillTableWalk, EverySkillHasAnObservableEffect) {
  const auto [first, last] = GetParam();
  std::vector<std::int32_t> ids;
  {
    BattleArena tablesLoaded;
    for (const SkillData& row : TableDataClassCode::SkillDataTable())
      if (row.Id >= first && row.Id <= last) ids.push_back(row.Id);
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
