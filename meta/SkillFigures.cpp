/*
 * Turns a skill's table rows and the current hero's damage into the texts a skill screen prints.
 * The skill's type picks the level table, the row at the asked level gives the figures, and the
 * row one level higher gives the gains. Lookups that fail leave their texts empty, so a caller can
 * show whatever comes back.
 */
#include "meta/SkillFigures.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "services/localization/LanguageManager.h"
#include "combat/SkillTypes.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

// The few values of a level row the figures need, from either table.
struct LevelValues {
  std::string attackRange;
  std::int32_t damageValue = 0;
  float cd = 0.f;
};

// Copies the shared columns out of whichever table applies, so the code after it need not know
// which one the skill uses. Nothing when the table has no row for this level.
std::optional<LevelValues> LevelRow(std::int32_t skillId, std::int32_t level, bool talent) {
  if (talent) {
    const RoguelikeSkillLevel* row = TableDataClassCode::RoguelikeSkillLevelTable().Find(TableKey(skillId, level));
    if (!row) return std::nullopt;
    return LevelValues{row->AttackRange, row->DamageValue, row->CD};
  }
  const SkillLevel* row = TableDataClassCode::SkillLevelTable().Find(TableKey(skillId, level));
  if (!row) return std::nullopt;
  return LevelValues{row->AttackRange, row->DamageValue, row->CD};
}

// A hero without a save record or a level row counts as 0 damage, which makes the skill's damage
// read 0 instead of failing.
std::int32_t HeroDamage() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* hero = PlayerDataClass::GetOneHerosData(heroId);
  const HeroLevel* row =
      hero ? TableDataClassCode::HeroLevelTable().Find(TableKey(heroId, hero->hero_level)) : nullptr;
  return row ? row->Damage : 0;
}

// The table value is a percentage of the hero's damage, rounded up: 45 at 150 gives 67.5, shown as
// 68. The product is widened to 64 bits before multiplying so large values do not overflow.
std::int64_t Damage(std::int32_t heroDamage, std::int32_t damageValue) {
  const std::int64_t product = static_cast<std::int64_t>(heroDamage) * damageValue;
  return static_cast<std::int64_t>(std::ceil(static_cast<double>(product) / 100.0));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last separator is added even when empty, so the result has at least one
  // part and callers may read the first without a check.
  parts.push_back(text.substr(start));
  return parts;
}

// "kind|values": a circle's radius, or a sector's angle and radius and a
// rectangle's sides as "a,b".
void ShowRange(const std::string& cell, SkillFigures& figures) {
  if (cell.empty()) return;
  const std::vector<std::string_view> parts = Split(cell, '|');
  if (parts.size() != 2) return;
  const std::int32_t kind = Config::SetIntValue(parts[0]);
  // The kind indexes the name list below, so a number outside it leaves both range texts empty.
  if (kind < 0 || kind >= static_cast<std::int32_t>(Config::RangLangID.size())) return;
  if (kind == 0) {
    figures.range = FigureText(Config::SetFloatValue(parts[1]));
  } else {
    const std::vector<std::string_view> sides = Split(parts[1], ',');
    const float a = Config::SetFloatValue(sides[0]);
    const float b = sides.size() > 1 ? Config::SetFloatValue(sides[1]) : 0.f;
    // A circle needs no pattern, so the patterns start at kind 1: kind 1 uses entry 0.
    figures.range = Util::FormatText(Config::rangTextStr[static_cast<std::size_t>(kind - 1)],
                                     {FigureText(a), FigureText(b)});
  }
  figures.rangeTip = LanguageManager::GetLanguage(Config::RangLangID[static_cast<std::size_t>(kind)]);
}

}  // namespace

std::string FigureText(float value) {
  // Values this close to a whole number print as it: 2.998 becomes 3, while 1.5 is formatted as
  // 1.50 and loses its last zero.
  if (std::fabs(value - std::round(value)) < 0.005f) return std::to_string(static_cast<long long>(std::lround(value)));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  return text;
}

SkillFigures SkillFiguresOf(std::int32_t skillId, std::int32_t level) {
  SkillFigures figures;
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillId);
  if (!skill) return figures;
  figures.mp = std::to_string(skill->CostEnergy);
  const bool talent = static_cast<SkillType>(skill->Type) == SkillType::SkillTalent;
  const std::optional<LevelValues> row = LevelRow(skillId, level, talent);
  if (!row) return figures;
  const std::int32_t heroDamage = HeroDamage();
  const std::int64_t damage = Damage(heroDamage, row->damageValue);
  figures.damage = std::to_string(damage);
  ShowRange(row->attackRange, figures);
  figures.cd = FigureText(row->cd);
  if (const std::optional<LevelValues> next = LevelRow(skillId, level + 1, talent)) {
    // Taken between the two rounded figures, so the gain matches what the screen will show: 68 now
    // and 72 next reads +4.
    const std::int64_t gain = Damage(heroDamage, next->damageValue) - damage;
    if (gain > 0) figures.addDamage = "+" + std::to_string(gain);
    const float cdGain = next->cd - row->cd;
    if (cdGain > 0.f) figures.addCd = "+" + FigureText(cdGain);
  }
  return figures;
}

}  // namespace riftguard
