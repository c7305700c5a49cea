// Skill description texts and the cached current hero they are written for.
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "services/localization/LanguageManager.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "combat/Skill.h"
#include "base/Util.h"
#include "data/tables/CellLists.h"
#include "data/tables/TableDataClassCode.h"
#include "combat/SkillIds.h"

namespace riftguard {
namespace {

// A wider padding is no layout anyone meant: the placeholder stays as written.
constexpr std::int64_t kMaxPadding = 1000;

// Shortest decimal text that reads back the same: 3, 1.5, 0.1.
std::string NumberText(float value) {
  if (value == 0.f) value = 0.f;  // no "-0"
  char buffer[64];
  // The fixed format keeps exponents out of the text. The largest float takes 39 digits, so the
  // buffer is large enough.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

// Damage is shown as the whole number it deals: rounded up.
std::string CeilText(float value) { return NumberText(std::ceil(value)); }

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// "{k," + n + "}" -- the placeholder of the n-th field (from 1) of argument k.
std::string FieldPlaceholder(int k, std::size_t n) { return "{" + std::to_string(k) + "," + std::to_string(n) + "}"; }

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so padding goes by characters
// and not bytes: a two-byte letter counts as one.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// One parsed placeholder. Width and digits exclude each other, and 0 means not given.
struct Placeholder {
  std::size_t index = 0;
  std::int64_t width = 0;  // < 0: pad on the right
  std::size_t length = 0;  // characters it takes in the template
  std::int64_t digits = 0;  // "{k:Dn}": a whole number shown with at least n digits
};

// A whole number with leading zeros up to `digits` digits after its sign;
// anything that is not a whole number is shown as it is.
std::string ZeroPadded(const std::string& arg, std::int64_t digits) {
  // With three digits "-7" becomes "-007", while "1234" and "1.5" stay as they are.
  const bool negative = !arg.empty() && arg[0] == '-';
  const std::string_view number = std::string_view(arg).substr(negative ? 1 : 0);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return arg;
  const auto width = static_cast<std::size_t>(digits);
  std::string out = negative ? "-" : "";
  if (number.size() < width) out.append(width - number.size(), '0');
  return out += number;
}

// Reads "{index}", "{index,width}" or "{index:Ddigits}" at text[at] == '{'.
std::optional<Placeholder> ReadPlaceholder(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  auto readNumber = [&](std::int64_t& number) {
    const std::size_t start = i;
    number = 0;
    // Reads at most nine digits, which keeps the number well within range. The check after the
    // loop rejects a tenth digit as well as a missing number.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 9)
      number = number * 10 + (text[i++] - '0');
    return i > start && (i >= text.size() || text[i] < '0' || text[i] > '9');
  };
  Placeholder placeholder;
  std::int64_t index = 0;
  if (!readNumber(index)) return std::nullopt;
  placeholder.index = static_cast<std::size_t>(index);
  if (i < text.size() && text[i] == ',') {
    ++i;
    // readNumber takes digits only, so the minus sign is handled here: "{0,-5}" gives index 0,
    // width -5 and length 6.
    const bool left = i < text.size() && text[i] == '-';
    if (left) ++i;
    if (!readNumber(placeholder.width) || placeholder.width > kMaxPadding) return std::nullopt;
    if (left) placeholder.width = -placeholder.width;
  } else if (i + 1 < text.size() && text[i] == ':' && (text[i + 1] == 'D' || text[i + 1] == 'd')) {
    i += 2;
    if (!readNumber(placeholder.digits) || placeholder.digits > kMaxPadding) return std::nullopt;
  }
  if (i >= text.size() || text[i] != '}') return std::nullopt;
  placeholder.length = i + 1 - at;
  return placeholder;
}

// The number a "{0}" of the table form shows, from the level's attack
// range: the circle's radius; for a sector or rectangle its first number,
// but the radius (second) for a roguelike sector. Empty without a range.
std::string RangeNumber(std::string_view attackRange, SkillType type) {
  // For the size part "90,4" a roguelike sector shows 4, and other sectors and rectangles show 90.
  // SkillTalent does not count as roguelike here, unlike in IsRoguelikeType.
  const std::vector<std::string_view> parts = SplitCell(attackRange, '|');
  if (parts.size() != 2) return "";
  const auto shape = static_cast<SkillAttackRange>(Config::SetIntValue(parts[0]));
  if (shape == SkillAttackRange::Rotundity) return std::string(parts[1]);
  const std::vector<std::string_view> numbers = SplitCell(parts[1], ',');
  const std::size_t wanted = type == SkillType::RoguelikeSkill && shape == SkillAttackRange::Sector ? 1 : 0;
  return wanted < numbers.size() ? std::string(numbers[wanted]) : "";
}

// The columns both level tables share, as the table form reads them.
struct LevelCells {
  std::string attackRange;
  float damageValue = 0.f;
  float durationValue = 0.f;
  float cd = 0.f;
  std::string effectValue;
  std::string showValue;
  std::int32_t energyValue = 0;
};

// Works for both level tables because it reads only columns they share. Energy starts at 0 and
// FindLevel fills it in for ordinary skills.
template <class Level>
LevelCells CellsOf(const Level& level) {
  return {level.AttackRange, static_cast<float>(level.DamageValue), level.DurationValue, level.CD,
          level.EffectValue, level.ShowValue, 0};
}

bool IsRoguelikeType(SkillType type) { return type == SkillType::SkillTalent || type == SkillType::RoguelikeSkill; }

// Looks only in the table that belongs to the type; a missing row gives nullopt without trying the
// other one.
std::optional<LevelCells> FindLevel(std::int32_t skillID, std::int32_t skilllv, SkillType type) {
  const std::string key = TableKey(skillID, skilllv);
  if (IsRoguelikeType(type)) {
    if (const RoguelikeSkillLevel* level = TableDataClassCode::RoguelikeSkillLevelTable().Find(key))
      return CellsOf(*level);
    return std::nullopt;
  }
  const SkillLevel* level = TableDataClassCode::SkillLevelTable().Find(key);
  if (!level) return std::nullopt;
  LevelCells cells = CellsOf(*level);
  cells.energyValue = level->EnergyValue;
  return cells;
}

void LogNoDescription(std::int32_t skillID, std::int32_t skilllv, std::string_view missing) {
  DLog::Error("无法生成技能描述：技能" + std::to_string(skillID) + " 等级" + std::to_string(skilllv) +
              " 缺少" + std::string(missing));
}

}  // namespace

// Goes through the template once, so braces inside an inserted argument are not expanded. A
// malformed placeholder or an index beyond the arguments stays in the text as written.
std::string Util::FormatText(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const std::optional<Placeholder> placeholder = ReadPlaceholder(text, i);
      if (placeholder && placeholder->index < args.size()) {
        const std::string arg = placeholder->digits > 0 ? ZeroPadded(args[placeholder->index], placeholder->digits)
                                                        : args[placeholder->index];
        const auto length = static_cast<std::int64_t>(CodePoints(arg));
        const std::int64_t width = placeholder->width < 0 ? -placeholder->width : placeholder->width;
        const auto padding = static_cast<std::size_t>(width > length ? width - length : 0);
        // A positive width pads on the left and a negative one on the right: "12" in "{0,5}" gets
        // three spaces in front. Longer arguments are not cut.
        if (placeholder->width > 0) out.append(padding, ' ');
        out += arg;
        if (placeholder->width < 0) out.append(padding, ' ');
        i += placeholder->length;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Fills the cached damage that both description forms multiply by, so it has to run before them
// and again when the hero or level changes.
void Util::GetCurHeroLvAndBasicDamage() {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* hero = PlayerDataClass::GetOneHerosData(heroId);
  if (!hero) {
    DLog::Error("存档中没有当前英雄：" + std::to_string(heroId));
    return;
  }
  const std::string key = TableKey(heroId, hero->hero_level);
  const HeroLevel* level = TableDataClassCode::HeroLevelTable().Find(key);
  if (!level) {
    DLog::Error("英雄等级表中没有该等级：" + key);
    return;
  }
  // Both values are set only after both lookups succeed, so they belong together. On failure the
  // earlier pair stays.
  curHeroLevel = hero->hero_level;
  curHeroBasicDamage = static_cast<float>(level->Damage);
}

// The table form uses only the level row and the cached hero damage, with no battle modifiers. A
// missing row is logged and gives an empty text.
std::string Util::GetSkillDescription(std::int32_t skillID, std::int32_t skilllv) {
  const SkillData* skill = TableDataClassCode::SkillDataTable().Find(skillID);
  if (!skill) {
    LogNoDescription(skillID, skilllv, "技能表数据");
    return "";
  }
  const auto type = static_cast<SkillType>(skill->Type);
  const std::optional<LevelCells> level = FindLevel(skillID, skilllv, type);
  if (!level) {
    LogNoDescription(skillID, skilllv, IsRoguelikeType(type) ? "肉鸽等级表数据" : "技能等级表数据");
    return "";
  }
  std::string text = LanguageManager::GetLanguage(skill->Detail);

  // Must come before the general field loop, which would put the raw percentage into "{5,1}". With
  // hero damage 80 and a value of 15 the text shows 12.
  if (skillID == kPoisonousMistSkillId) {
    // Poison per second from the hero's damage, then its duration.
    const std::vector<std::string_view> show = SplitCell(level->showValue, ';');
    if (!show.empty())
      ReplaceAll(text, "{5,1}", CeilText(curHeroBasicDamage * Config::SetFloatValue(show[0]) / 100.f));
    if (show.size() > 1) ReplaceAll(text, "{5,2}", show[1]);
  }
  const std::pair<int, const std::string*> fieldArgs[] = {{4, &level->effectValue}, {5, &level->showValue}};
  // "{4,1}" here means the first field of argument 4, but FormatText would read it as argument 4
  // with width 1. The fields therefore have to be filled in before FormatText runs.
  for (const auto& [k, cell] : fieldArgs) {
    if (text.find("{" + std::to_string(k) + ",") == std::string::npos) continue;
    const std::vector<std::string_view> fields = SplitCell(*cell, ';');
    for (std::size_t n = 0; n < fields.size(); ++n) ReplaceAll(text, FieldPlaceholder(k, n + 1), fields[n]);
  }

  // The list order is the placeholder number: range, damage, duration, cooldown, effect value,
  // show value, energy. Damage 120 at 150 percent shows as 180.
  return FormatText(text, {RangeNumber(level->attackRange, type),
                           CeilText(curHeroBasicDamage * level->damageValue / 100.f), NumberText(level->durationValue),
                           NumberText(level->cd), level->effectValue, level->showValue,
                           std::to_string(level->energyValue)});
}

// The live form reads the skill as held in battle, adds its extra modifiers and colours the
// numbers. The special cases run before FormatText, which would otherwise insert the raw cells for
// arguments 4 and 5.
std::string Util::GetSkillDescription(const Skill& skill) {
  auto green = [](const std::string& number) { return FormatText(colorText, {number}); };
  const Parameter& extra = skill.additionalExtraCtrl;
  float angle = 0.f;
  const float radius = skill.GetSkillAttackRange(angle);
  std::string text = LanguageManager::GetLanguage(skill.detailID);

  switch (skill.skillID) {
    case kElectricRingSkillId:  // the pulse interval
      ReplaceAll(text, "{4}", green(NumberText(Config::SetFloatValue(skill.effectVal))));
      break;
    case kShooterSummonSkillId:
    case kTaunterSummonSkillId: {
      const std::vector<std::string_view> fields = SplitCell(skill.effectVal, ';');
      // The loop stops one short: with three fields it fills "{4,1}" and "{4,2}" and leaves the
      // last to the cap below, where a table value of 2 and one extra summon show as 3.
      for (std::size_t n = 1; n < fields.size(); ++n)
        ReplaceAll(text, FieldPlaceholder(4, n), green(std::string(fields[n - 1])));
      // The beast cap, with the extra summons bought in this run.
      if (fields.size() >= 3)
        ReplaceAll(text, "{4,3}", green(std::to_string(Config::SetIntValue(fields[2]) + extra.limit)));
      break;
    }
    case kPoisonousMistSkillId: {
      const std::vector<std::string_view> fields = SplitCell(skill.showVal, ';');
      if (!fields.empty()) {
        const float perSecond = std::ceil(curHeroBasicDamage * Config::SetFloatValue(fields[0]) / 100.f);
        // The bonus is a percentage of the already rounded damage and is rounded up itself: 12 per
        // second with a bonus of 30 adds 4 (from 3.6) and shows 16.
        ReplaceAll(text, "{5,1}", green(NumberText(perSecond + std::ceil(extra.buffDamage * perSecond / 100.f))));
      }
      if (fields.size() > 1)
        ReplaceAll(text, "{5,2}", green(NumberText(Config::SetFloatValue(fields[1]) + extra.duration)));
      break;
    }
    case kMirrorImageSkillId:
      // The modifier is added to the table number as it stands, not applied as a percentage of it;
      // the poisonous explosion below does the same.
      ReplaceAll(text, "{4}", green(NumberText(Config::SetFloatValue(skill.effectVal) + extra.inheritanceDamage)));
      break;
    case kPoisonousExplosionSkillId:
      ReplaceAll(text, "{4}", green(NumberText(Config::SetFloatValue(skill.effectVal) + extra.buffDamage)));
      break;
    default: break;
  }

  // A sector shows its angle, a circle its radius and a rectangle its width, each with the extra
  // from the battle.
  const float shown = skill.rangeType == SkillAttackRange::Sector ? angle : radius;
  // The extra damage is added to the table percentage before multiplying: hero damage 50 at 100 +
  // 25 gives 62.5, shown as 63. Arguments 4 and 5 go in raw and uncoloured.
  return FormatText(text, {green(NumberText(shown)),
                           green(CeilText(curHeroBasicDamage * (skill.damageTabVal + extra.damage) / 100.f)),
                           green(NumberText(skill.GetSkillDuration())), green(NumberText(skill.GetSkillCD())),
                           skill.effectVal, skill.showVal, green(NumberText(skill.energyVal))});
}

}  // namespace riftguard
