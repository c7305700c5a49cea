/*
 * Fills the skill offers a hero can buy with experience and carries out the purchases. Open
 * gathers the candidates into m_pool, and RefreshOneSkillPanel draws from it for one slot at a
 * time. Buy and Refresh charge the controller's experience and draw again from that same pool, so
 * Open has to come first. A skill id of 0 marks an empty slot.
 */
#include "combat/RoguelikeOffers.h"

#include <algorithm>

#include "combat/GameController.h"
#include "combat/Hero.h"
#include "data/save/PlayerDataClass.h"
#include "base/Config.h"
#include "combat/Skill.h"
#include "base/Util.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

std::int32_t CurrentRogueLevel(const Hero& hero, std::int32_t id) {
  const auto found = hero.RogueSkills.find(id);
  return found != hero.RogueSkills.end() && found->second ? found->second->skilllevel : 0;
}

}  // namespace

void RoguelikeOffers::Open(Hero& hero) {
  m_pool.clear();
  const std::vector<std::int32_t>& own = hero.GetAllSkillIDs();
  for (const SkillData& row : TableDataClassCode::SkillDataTable()) {
    if (std::find(own.begin(), own.end(), row.PreID) == own.end()) continue;
    const auto type = static_cast<SkillType>(row.Type);
    const bool offered = type == SkillType::RoguelikeSkill ||
                         (type == SkillType::SkillTalent && PlayerDataClass::IfContainsSkillData(row.Id));
    if (!offered) continue;
    // A skill not yet taken counts as level 1 here, so a row with a maximum of 1 stays out, while
    // level 2 of 3 stays in.
    if (std::max(1, CurrentRogueLevel(hero, row.Id)) >= row.RoguelikeLevelMax) continue;
    m_pool.push_back(row.Id);
  }
  // All slots are emptied before the first draw, because offers left in later slots would block
  // their skills.
  for (std::size_t slot = 0; slot < m_offers.size(); ++slot) m_offers[slot] = Offer{};
  for (std::size_t slot = 0; slot < m_offers.size(); ++slot) RefreshOneSkillPanel(slot, hero);
}

void RoguelikeOffers::RefreshOneSkillPanel(std::size_t slot, Hero& hero) {
  // Clearing the slot first lets its previous skill be drawn again.
  m_offers[slot] = Offer{};
  while (true) {
    // Stop when no candidate outside the other slots is left.
    const auto free = std::count_if(m_pool.begin(), m_pool.end(), [&](std::int32_t id) {
      return std::none_of(m_offers.begin(), m_offers.end(), [id](const Offer& o) { return o.skillID == id; });
    });
    if (free == 0) return;
    const std::int32_t k = m_pool[static_cast<std::size_t>(Util::RandomInt(0, static_cast<std::int32_t>(m_pool.size())))];
    // A skill shown in another slot is drawn again; the count above ensures that a free one
    // exists, so the loop can end.
    if (std::any_of(m_offers.begin(), m_offers.end(), [k](const Offer& o) { return o.skillID == k; })) continue;
    const std::int32_t v = CurrentRogueLevel(hero, k) + 1;
    const SkillData* row = TableDataClassCode::SkillDataTable().Find(k);
    if (!row || v > row->RoguelikeLevelMax) {
      // Purchases since Open can bring a skill to its maximum, so it leaves the pool here. With
      // fewer than three candidates left, the slot stays empty.
      std::erase(m_pool, k);
      if (m_pool.size() < 3) return;
      continue;
    }
    const RoguelikeSkillLevel* level = TableDataClassCode::RoguelikeSkillLevelTable().Find(TableKey(k, v));
    m_offers[slot] = Offer{k, v, level ? level->NeedXp : 0};
    return;
  }
}

bool RoguelikeOffers::Buy(std::size_t slot, GameController& controller) {
  Hero* hero = controller.hero.Get();
  // A copy, because the refresh below overwrites the slot.
  const Offer offer = m_offers[slot];
  if (!hero || offer.skillID == 0 || controller.XpValue < offer.needXp) return false;
  controller.SetXpValue(-offer.needXp);
  std::shared_ptr<Skill> skill = Skill::Create(offer.skillID, offer.skillLevel, hero);
  skill->TriggerRogueSkillLogic(offer.skillID);
  // Stored before the refresh, which reads the level from here: after buying level 1, the same
  // skill can return at level 2.
  hero->RogueSkills[offer.skillID] = skill;
  RefreshOneSkillPanel(slot, *hero);
  return true;
}

bool RoguelikeOffers::Refresh(GameController& controller) {
  Hero* hero = controller.hero.Get();
  if (!hero || controller.XpValue < Config::RefreshRoguelikeXP) return false;
  controller.SetXpValue(-Config::RefreshRoguelikeXP);
  for (auto& offer : m_offers) offer = Offer{};
  for (std::size_t slot = 0; slot < m_offers.size(); ++slot) RefreshOneSkillPanel(slot, *hero);
  return true;
}

}  // namespace riftguard
