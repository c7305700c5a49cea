/*
 * Works out guide steps from the table row, the save and plain numbers, keeping no state between
 * calls. The layout functions are pure arithmetic on canvas units. The grant functions share one
 * path: GrantOf reads the row's Value into a Grant, which the ownership check, the granting and
 * the card then take. GrantItem alone changes what the player owns.
 */
#include "views/guide/GuideRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <glm/geometric.hpp>

#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "combat/SkillTypes.h"
#include "data/tables/CellLists.h"
#include "data/tables/Guide.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard::guide {
namespace {

// A missing part reads as 0, so a short Value becomes no skill or level 0 instead of an
// out-of-range read.
std::int32_t PartAt(const Guide& row, std::size_t index) {
  const auto parts = row.ValueParts();
  if (index >= parts.size()) return 0;
  return Config::SetIntValue(parts[index]);
}

}  // namespace

// Depth counts too, as the distance is taken over x, y and z.
bool WithinDragReach(const glm::vec3& point, const glm::vec3& destination) {
  return glm::distance(point, destination) <= kDragReach;
}

bool IsPopView(std::string_view viewName) {
  static constexpr std::array<std::string_view, 3> kPopViews{"SettingUI", "UpgradeSkillUI", "SelectSkillUI"};
  for (std::string_view v : kPopViews)
    if (v == viewName) return true;
  return false;
}

// With y 300, h 200 and t 350 the gap of 50 is under 150, so the panel drops to 200.
std::optional<float> DialogueYOutOfTheWay(float y, float h, float t, float screenHeight, float nextButtonHeight) {
  if (std::abs(y - t) >= h / 2.f + 50.f) return std::nullopt;
  if (t > y) return y - h / 2.f;
  if (t < h + nextButtonHeight / 2.f && nextButtonHeight < h) return static_cast<float>(static_cast<int>(screenHeight) / 2);
  return h / 2.f;
}

Band PointerBand(float t, float extent, bool handAbove, float reach, float gap) {
  const float low = std::min(t - extent, handAbove ? t : t - reach);
  const float high = std::max(t + extent, handAbove ? t + reach : t);
  return {low - gap, high + gap};
}

float DialogueClearOf(float y, float h, std::span<const Band> bands, float screenHeight) {
  const auto onScreen = [&](float at) { return at - h / 2.f >= 0.f && at + h / 2.f <= screenHeight; };
  // Touching counts as clear, since the candidates below sit exactly against a band's edge.
  const auto clearOf = [&](float at, const Band& band) { return at + h / 2.f <= band.low || at - h / 2.f >= band.high; };
  const auto clearOfAll = [&](float at) {
    return std::all_of(bands.begin(), bands.end(), [&](const Band& band) { return clearOf(at, band); });
  };
  if (bands.empty() || clearOfAll(y)) return y;
  std::optional<float> best;
  std::optional<float> bestBesideFirst;
  const auto nearer = [&](std::optional<float>& current, float at) {
    if (!current || std::abs(at - y) < std::abs(*current - y)) current = at;
  };
  // For y 500, h 200 and a band from 450 to 600, the candidates are 350 and 700, and 350 wins as
  // the nearer.
  for (const Band& band : bands)
    for (const float at : {band.low - h / 2.f, band.high + h / 2.f}) {
      if (!onScreen(at)) continue;
      if (clearOfAll(at)) nearer(best, at);
      if (clearOf(at, bands.front())) nearer(bestBesideFirst, at);
    }
  if (best) return *best;
  if (bestBesideFirst) return *bestBesideFirst;
  // The inner max keeps the clamp's bounds in order when the panel is taller than the screen.
  return std::clamp(y, h / 2.f, std::max(h / 2.f, screenHeight - h / 2.f));
}

std::optional<Grant> GrantOf(const Guide& row) {
  // A level step's Value starts with the level, so 5;101;10 gives skill 101 with 10 pieces.
  const std::size_t first = row.Type == static_cast<std::int32_t>(StepType::LevelGrant) ? 1 : 0;
  Grant grant{PartAt(row, first), PartAt(row, first + 1)};
  if (grant.skillId <= 0) return std::nullopt;
  return grant;
}

std::int32_t LevelOf(const Guide& row) { return PartAt(row, 0); }

bool OwnsWithPieces(const Grant& grant) {
  const SkillsData* owned = PlayerDataClass::GetOneSkillsData(grant.skillId);
  return owned && owned->piece_count >= grant.pieces;
}

DrawItem GrantItem(const Grant& grant) {
  // Read before the skill is added: afterwards it would count as owned and the card's last field
  // would be false.
  const bool owned = PlayerDataClass::IfContainsSkillData(grant.skillId);
  const DrawItem item{grant.skillId, grant.pieces, !owned};
  AddOrChangeSkills({item});
  return item;
}

// Ownership can no longer tell a first grant here, so 0 pieces does.
DrawItem CardOf(const Grant& grant) { return {grant.skillId, grant.pieces, grant.pieces == 0}; }

std::int32_t CurrentHeroLevel() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* hero = PlayerDataClass::GetOneHerosData(heroId);
  return hero ? hero->hero_level : 1;
}

bool OwnsUnequippedActiveSkill() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* hero = PlayerDataClass::GetOneHerosData(heroId);
  // Stays empty without a hero, so then any owned active skill counts as unequipped.
  std::vector<std::int32_t> equipped;
  if (hero)
    for (std::string_view cell : SplitCell(hero->equip_skills, ';')) equipped.push_back(Config::SetIntValue(cell));
  for (const SkillsData& owned : PlayerDataClass::GetAllSkillsData()) {
    const SkillData* skill = TableDataClassCode::SkillDataTable().Find(owned.skill_id);
    if (skill && static_cast<SkillType>(skill->Type) == SkillType::Active &&
        std::find(equipped.begin(), equipped.end(), owned.skill_id) == equipped.end())
      return true;
  }
  return false;
}

}  // namespace riftguard::guide
