/*
 * Cross-checks the game's parsed tables, the animation JSON and the icon map, and returns the
 * broken rules as a list of violations. A ValidateContent call builds one Checker, whose Run goes
 * through the checks in a fixed order; they share a single output vector, filled through Fail. The
 * format check compares the raw table text with the parsed rows, and the later checks read the
 * parsed rows from TableDataClassCode. Rules tied to particular skill ids come from the caller in
 * SkillContentRules. A violation does not stop the run, so a check may meet rows that an earlier
 * one has already reported and has to cope with missing ones.
 */
#include "data/tables/ContentValidator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <type_traits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "base/Config.h"
#include "base/ResLoader.h"
#include "data/tables/AnimDataClass.h"
#include "data/tables/IconMap.h"
#include "data/tables/TableDataClassCode.h"
#include "engine/core/files/PreferenceFormat.h"

namespace riftguard {
namespace {

constexpr std::int32_t kFirstGoldMineStage = 3;  // the default save's mine
// The stage count must be a multiple of this: 14 stages pass, 15 do not.
constexpr std::int32_t kStagesPerSegment = 7;    // the map builds segments of seven
constexpr std::int32_t kLastPieces = 9999;       // the last skill level asks for "impossible" pieces

// Text ids that screens use directly.
constexpr std::int32_t kRequiredTexts[] = {1,   2,   3,   4,   5,   6,   7,   104, 105, 124, 125, 126, 127, 132,
                                           133, 850, 851, 852, 853, 854, 855, 860, 861, 862, 863, 864, 865,
                                           898, 960, 961, 962, 963, 964, 965, 966, 967, 968, 969};

std::string Num(std::int32_t n) { return std::to_string(n); }

// Test for key cells: digits with no sign, no spaces and no leading zero, so that one number has
// one spelling.
bool IsPlainDecimal(std::string_view cell) {
  // Nine digits at most keep the value inside 32 bits: 999999999 fits, while some ten-digit
  // numbers do not.
  if (cell.empty() || cell.size() > 9) return false;
  // "0" alone passes, "07" does not, since it would be a second spelling of 7.
  if (cell.size() > 1 && cell[0] == '0') return false;
  return std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Used on effect and anchor names, which may not hold digits.
bool HasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Skills from 5001 on belong to units: beasts, forms and monsters.
bool IsUnitSkill(std::int32_t id) { return id >= 5001; }

// "4", "4 and 7", "4, 7 and 9"
std::string ListOfIds(const std::vector<std::int32_t>& ids) {
  // The separator is chosen before each id is added. For {4, 7, 9}, i = 0 adds nothing in front, i
  // = 1 adds ", " and i = 2, the last one, adds " and ". With two ids the second is already the
  // last, so no comma appears. An empty list gives an empty text.
  std::string text;
  for (std::size_t i = 0; i < ids.size(); ++i)
    text += (i == 0 ? "" : i + 1 == ids.size() ? " and " : ", ") + Num(ids[i]);
  return text;
}

// "needs three fields"
std::string FieldCount(std::size_t fields) {
  // Words exist for 0 to 9, and larger counts are written in digits: 0 gives "needs no fields", 1
  // "needs one field", 10 "needs 10 fields".
  static constexpr const char* kWords[] = {"no",   "one", "two",   "three", "four",
                                           "five", "six", "seven", "eight", "nine"};
  const std::string count = fields < std::size(kWords) ? kWords[fields] : std::to_string(fields);
  return "needs " + count + (fields == 1 ? " field" : " fields");
}

// Gives the column name for a report, while CellOf gives the content of the same column. The two
// switches must list the same cells, or a violation would name one column and judge another.
std::string_view ColumnOf(SkillContentRules::Cell cell) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point here
  // when Cell grows. The return below the switch serves values outside the enumeration.
  switch (cell) {
    case SkillContentRules::Cell::Action: return "Action";
    case SkillContentRules::Cell::ReleaseEffect: return "ReleaseEffect";
    case SkillContentRules::Cell::PointEffect: return "PointEffect";
    case SkillContentRules::Cell::BulletEffect: return "BulletEffect";
    case SkillContentRules::Cell::HitEffect: return "HitEffect";
  }
  return "";
}

// The result refers into `row` and lives no longer than it does.
const std::string& CellOf(const SkillData& row, SkillContentRules::Cell cell) {
  switch (cell) {
    case SkillContentRules::Cell::Action: return row.Action;
    case SkillContentRules::Cell::ReleaseEffect: return row.ReleaseEffect;
    case SkillContentRules::Cell::PointEffect: return row.PointEffect;
    case SkillContentRules::Cell::BulletEffect: return row.BulletEffect;
    case SkillContentRules::Cell::HitEffect: return row.HitEffect;
  }
  return row.Action;
}

// ---- numbers: what every numeric cell must be, whatever rules its table has besides.
enum class CellKind { Int, Float, Text };

// Derives how a column is checked from the type of the record's member, so a table needs no
// separate list of its numeric columns. A type other than int32 and float counts as Text and gets
// no number check.
template <class T>
constexpr CellKind KindOf() {
  if constexpr (std::is_same_v<T, std::int32_t>) return CellKind::Int;
  if constexpr (std::is_same_v<T, float>) return CellKind::Float;
  return CellKind::Text;
}

// Builds the kinds in the order of Record::Columns(), which is also the order of the cells in a
// line. CheckTableFormat relies on that when it uses one index for both.
template <TableRecord Record>
std::array<CellKind, kColumnCount<Record>> ColumnKinds() {
  // The braces fill the array with the first enumerator, Int, before the real kinds are written
  // over it.
  std::array<CellKind, kColumnCount<Record>> kinds{};
  std::apply(
      [&](auto... columns) {
        // The fold over the comma operator runs from left to right, so `i` counts up in column
        // order. Applying a member pointer to a Record& yields a reference type, and
        // remove_cvref_t strips it so that KindOf sees the plain member type.
        std::size_t i = 0;
        ((kinds[i++] = KindOf<std::remove_cvref_t<decltype(std::declval<Record&>().*columns)>>()), ...);
      },
      Record::Columns());
  return kinds;
}

// Counted in characters, before the cell is parsed.
constexpr std::size_t kLongestNumber = 16;    // "-123456.789" fits many times over
// Applies to both signs, as NumberProblem compares the absolute value.
constexpr double kLargestMagnitude = 1.0e6;   // no count, price or size of the game comes near it

// Columns with a tighter range than any number's.
struct ColumnRange {
  std::string_view table;
  std::string_view column;
  double low;
  double high;
  bool lowExcluded;  // the range starts just above `low`
};
// Entries are matched by the table's name and by the column name in the header line of its text. A
// name that matches neither has no effect and is not reported, so renaming a column means renaming
// it here too. The upper bound belongs to the range: a MonsterNum of 200 passes, 201 does not.
constexpr ColumnRange kColumnRanges[] = {
    {"WaveData", "MonsterNum", 0, 200, false},   // a wave the field can hold
    {"WaveData", "BossNum", 0, 50, false},
    {"WaveData", "IntervalTime", 0, 3600, true},
    {"EndlessWave", "MonsterNum", 0, 200, false},
    {"EndlessWave", "BossNum", 0, 50, false},
    {"EndlessWave", "IntervalTime", 0, 3600, true},
    {"UnitData", "Speed", 0, 50, true},
    {"UnitData", "Area", 0, 10, true},
    {"UnitData", "SearchRange", 0, 100, true},
    {"HeroLevel", "Speed", 0, 50, true},
    {"HeroLevel", "SearchRange", 0, 100, true},
    {"HeroData", "Area", 0, 10, true},
    {"BuffData", "DurationValue", 0, 3600, false},
    {"SkillLevel", "CD", 0, 3600, false},
    {"RoguelikeLevel", "CD", 0, 3600, false},
};

// Returns an entry of the static array, which stays valid for the whole run, or null when the
// column has no range of its own.
const ColumnRange* RangeOf(std::string_view table, std::string_view column) {
  for (const ColumnRange& range : kColumnRanges)
    if (range.table == table && range.column == column) return &range;
  return nullptr;
}

// Why a numeric cell is unusable, or "". An empty cell reads 0 and is allowed.
std::string NumberProblem(std::string_view cell, CellKind kind, const ColumnRange* range) {
  // The tests go from cheap to specific: length, then parsing, then the limit common to all
  // numbers, then the column's own range. The first one that fails supplies the message, so a cell
  // gives at most one report.
  if (cell.empty()) return "";
  // The message gives just the length. Testing it before parsing keeps an overlong cell out of the
  // messages below, which quote the cell.
  if (cell.size() > kLongestNumber) return "number is too long (" + std::to_string(cell.size()) + " characters)";
  // Both kinds end up in a double, which holds every int32 and every float exactly, so the range
  // tests are written once.
  double value = 0;
  if (kind == CellKind::Int) {
    const std::optional<std::int32_t> parsed = Config::TryIntValue(cell);
    if (!parsed) return "'" + std::string(cell) + "' is not a whole number";
    value = *parsed;
  } else {
    const std::optional<float> parsed = Config::TryFloatValue(cell);
    if (!parsed) return "'" + std::string(cell) + "' is not a finite number";
    value = *parsed;
  }
  // Catches values that parse but are absurd: 2000000 is a valid int32, yet above the limit.
  if (std::abs(value) > kLargestMagnitude) return std::string(cell) + " is out of range";
  // With the range 0 to 50 and `lowExcluded` set, 0 fails, 0.1 passes, 50 passes and 50.5 fails.
  // Without the flag 0 passes too.
  if (range && (value > range->high || value < range->low || (range->lowExcluded && value == range->low))) {
    // The bounds are printed as whole numbers, so a fractional bound in the table would be cut in
    // the message: 0.5 would show as 0.
    std::string bounds = (range->lowExcluded ? "above " : "from ") + Num(static_cast<std::int32_t>(range->low)) +
                         " to " + Num(static_cast<std::int32_t>(range->high));
    return std::string(cell) + " is out of range (" + bounds + ")";
  }
  return "";
}

// Columns that name resources: a path out of the asset folder is refused.
constexpr std::pair<std::string_view, std::string_view> kResourceColumns[] = {
    {"HeroData", "ModelName"},     {"HeroData", "Head"},         {"UnitData", "ModelName"},
    {"SkillData", "Icon"},         {"SkillData", "ReleaseEffect"}, {"SkillData", "PointEffect"},
    {"SkillData", "BulletEffect"}, {"SkillData", "HitEffect"},
};

// Table and column must both match, since a column name such as "ModelName" occurs in more than
// one table.
bool NamesResource(std::string_view table, std::string_view column) {
  return std::any_of(std::begin(kResourceColumns), std::end(kResourceColumns),
                     [&](const auto& entry) { return entry.first == table && entry.second == column; });
}

// Works on the text alone, without looking at the disk. "Effects/Fire" stays inside, while
// "/Fire", "../Fire", "a\\b" and "C:Fire" are refused. Two dots in a row are refused wherever they
// stand, even inside a name such as "a..b".
bool LeavesAssetFolder(std::string_view cell) {
  return cell.starts_with('/') || cell.find("..") != std::string_view::npos ||
         cell.find('\\') != std::string_view::npos || cell.find(':') != std::string_view::npos;
}

class Checker {
 public:
  // Keeps a reference and views, not copies, so the rules and both JSON texts must outlive the
  // Checker.
  Checker(const SkillContentRules& skills, std::string_view animJson, std::optional<std::string_view> iconJson)
      : m_skills(skills), m_animJson(animJson), m_iconJson(iconJson) {}

  // The order of the calls is the order of the violations in the result. Format comes first
  // because the checks after it judge parsed values, and a bad cell is easier to find by its line
  // number than by the rules it breaks later.
  std::vector<ContentViolation> Run() {
    CheckFormat();
    CheckTexts();
    CheckBuffs();
    CheckSkills();
    CheckSkillLevels();
    CheckRoguelikeLevels();
    CheckHero();
    CheckSkillRanks();
    CheckUnits();
    CheckStages();
    CheckWaves();
    CheckEndlessWaves();
    CheckTurns();
    CheckDrawPools();
    CheckGuide();
    CheckAnimData();
    // No text given means that icons are not checked. A text that is present but empty still goes
    // through the check.
    if (m_iconJson) CheckIcons();
    // Moves the list out, as returning the member by name would copy it. The Checker is used up
    // afterwards, so Run is meant for one call per object.
    return std::move(m_out);
  }

 private:
  // Table and column arrive as views and are copied, since the violations are returned to a caller
  // that may outlive the viewed text. An empty key or column marks a problem of the table or of
  // the row as a whole.
  void Fail(std::string_view table, std::string key, std::string_view column, std::string message) {
    m_out.push_back({std::string(table), std::move(key), std::string(column), std::move(message)});
  }

  // ---- format: the parser tolerates extra cells and stops at a short line; the content may do neither.
  template <TableRecord Record>
  void CheckTableFormat() {
    // Compares two forms of the same table: the raw text, walked line by line here, and the rows
    // the parser made of it. Cell problems are reported by line number, because a row with a bad
    // key could not be named by its key.
    const std::string_view name = Record::kTableName;
    const auto& texts = TableDataClassCode::AllTablesData();
    const auto found = texts.find(name);
    // Without text there are no lines to judge, so one report replaces the rest of the check.
    if (found == texts.end() || found->second.empty()) {
      Fail(name, "", "", "table text is missing");
      return;
    }
    const std::string& text = found->second;
    // The header is cut from the first byte of the text on, so the mark's three bytes would be cut
    // along with it.
    if (text.starts_with("\xEF\xBB\xBF")) Fail(name, "", "", "text starts with a byte-order mark");
    if (text.find('\r') != std::string::npos) Fail(name, "", "", "text holds a carriage return");
    constexpr std::size_t columns = kColumnCount<Record>;
    const std::array<CellKind, columns> kinds = ColumnKinds<Record>();
    // Names are copied from the header so that reports can use the table's own column names. They
    // also decide which ranges and resource rules apply.
    std::vector<std::string> columnNames;
    {
      std::vector<std::string_view> header;
      // When the text has no line feed, find returns npos and substr takes the whole text as the
      // header.
      SplitCells(std::string_view(text).substr(0, text.find('\n')), header);
      for (std::string_view cell : header) columnNames.emplace_back(cell);
    }
    // Counts the record lines that the text holds, to be compared with the number of parsed rows
    // at the end.
    std::size_t lines = 0;
    std::vector<std::string_view> cells;
    ForEachRecordLine(text, [&](std::size_t lineNumber, std::string_view line) {
      ++lines;
      SplitCells(line, cells);
      const std::string where = "line " + std::to_string(lineNumber);
      // The texts are shown and saved as UTF-8; other bytes would show as garbage.
      if (!engine::IsStorableText(line)) Fail(name, where, "", "is not valid UTF-8");
      if (cells.size() != columns)
        Fail(name, where, "", "has " + std::to_string(cells.size()) + " cells, expected " + std::to_string(columns));
      // Bounded by both counts: a short line is checked as far as it goes, and surplus cells have
      // no kind to be checked against. The wrong count itself has been reported just above.
      for (std::size_t i = 0; i < columns && i < cells.size(); ++i) {
        // If the header is too short, the cell gets a number counted from 1: index 4 becomes "cell
        // 5". Such a name matches no range and no resource column.
        const std::string column = i < columnNames.size() ? columnNames[i] : "cell " + std::to_string(i + 1);
        // Text cells are free in form here, apart from resource names. What a text cell such as a
        // list must look like is left to the checks of the single tables.
        if (kinds[i] == CellKind::Text) {
          if (NamesResource(name, column) && LeavesAssetFolder(cells[i]))
            Fail(name, where, column, "resource name '" + std::string(cells[i]) + "' leaves the asset folder");
          continue;
        }
        if (std::string problem = NumberProblem(cells[i], kinds[i], RangeOf(name, column)); !problem.empty())
          Fail(name, where, column, std::move(problem));
      }
      // Tables with a text key build it from two numbers, as TableKey(SkillId, Level) does, so
      // their first two cells are key cells. The others have one number as key.
      const std::size_t keyCells = std::is_same_v<typename Record::Key, std::string> ? 2 : 1;
      for (std::size_t i = 0; i < keyCells && i < cells.size(); ++i)
        if (!IsPlainDecimal(cells[i])) Fail(name, where, "", "key cell is not a plain decimal");
      return true;
    });
    // Rows lost in parsing show up as a difference here: of 20 record lines, two with the same key
    // leave 19 rows. Later checks could not notice the loss, as they see the parsed rows alone.
    if (lines != TableRecordCount<Record>())
      Fail(name, "", "", "parsed " + std::to_string(TableRecordCount<Record>()) + " of " + std::to_string(lines) +
                             " record lines (duplicate key or short line)");
  }

  // Defined below the class as a chain of types, one branch per table.
  template <TableRecord Record>
  static std::size_t TableRecordCount();

  // A new table needs a line here and a branch in TableRecordCount. Without the branch its row
  // count reads 0, and a table with record lines is reported as not parsed.
  void CheckFormat() {
    CheckTableFormat<BuffData>();
    CheckTableFormat<DrawPool>();
    CheckTableFormat<GLocalization>();
    CheckTableFormat<Guide>();
    CheckTableFormat<HeroData>();
    CheckTableFormat<HeroLevel>();
    CheckTableFormat<HeroRank>();
    CheckTableFormat<RoguelikeSkillLevel>();
    CheckTableFormat<SkillData>();
    CheckTableFormat<SkillLevel>();
    CheckTableFormat<SkillRank>();
    CheckTableFormat<StageData>();
    CheckTableFormat<Turns>();
    CheckTableFormat<UnitData>();
    CheckTableFormat<WaveData>();
    CheckTableFormat<EndlessWave>();
  }

  // ---- texts
  bool HasText(std::int32_t id) const { return TableDataClassCode::GLocalizationTable().Contains(id); }
  // Looks up whatever id it is given, 0 included. Where 0 stands for "no text", the caller has to
  // test for it first, as CheckGuide does for DialogueID.
  void NeedText(std::string_view table, const std::string& key, std::string_view column, std::int32_t id) {
    if (!HasText(id)) Fail(table, key, column, "text " + Num(id) + " does not exist");
  }

  // Two directions: existing rows must have a text in every language, and ids that the code asks
  // for must exist as rows.
  void CheckTexts() {
    const auto& table = TableDataClassCode::GLocalizationTable();
    for (const GLocalization& row : table) {
      // Pairs each column name with a pointer to its member, so one loop tests the four languages
      // and names the right column.
      const std::pair<const char*, const std::string*> languages[] = {{"Chinese", &row.Chinese},
                                                                      {"English", &row.English},
                                                                      {"TraditionalChinese", &row.TraditionalChinese},
                                                                      {"Japanese", &row.Japanese}};
      for (const auto& [column, value] : languages)
        if (value->empty()) Fail("GLocalization", Num(row.Id), column, "text is empty");
    }
    for (std::int32_t id : kRequiredTexts)
      if (!HasText(id)) Fail("GLocalization", Num(id), "", "required text is missing");
    // "{0:D2}" is a format field that pads to two digits, so 5 shows as "05". The English text is
    // tested; a missing row is passed over by this test.
    if (const GLocalization* countdown = table.Find(Config::FreeTimeLangID))
      if (countdown->English.find("{0:D2}") == std::string::npos)
        Fail("GLocalization", Num(Config::FreeTimeLangID), "English", "countdown needs zero-padded fields {0:D2}");
  }

  // ---- buffs
  void NeedBuffs(std::string_view table, const std::string& key, const std::string& cell) {
    // Shared by both level tables. A missing number in an entry reads 0, so "3" alone asks for the
    // key of buff 3 at level 0 and is reported unless BuffData has such a row.
    const std::vector<BuffRef> buffs = ParseBuffList(cell);
    for (std::size_t i = 0; i < buffs.size(); ++i) {
      const BuffRef& ref = buffs[i];
      if (!TableDataClassCode::BuffDataTable().Contains(ref.Key()))
        Fail(table, key, "BuffID", "buff " + ref.Key() + " has no BuffData row");
      // The immunity must stand directly behind the stun: "2,1|3,1" passes, while "3,1|2,1" and
      // "2,1|5,1|3,1" do not. Testing i == 0 first keeps the access to the entry before inside the
      // list.
      if (ref.buffId == 3 && (i == 0 || buffs[i - 1].buffId != 2))
        Fail(table, key, "BuffID", "a stun immunity must follow its stun");
    }
  }

  void CheckBuffs() {
    for (const BuffData& row : TableDataClassCode::BuffDataTable()) {
      const std::string key = TableKey(row.BuffId, row.Level);
      if (row.BuffId < 1 || row.BuffId > 8) Fail("BuffData", key, "BuffId", "buff ids run from 1 to 8");
      if (row.DurationValue < 0) Fail("BuffData", key, "DurationValue", "duration is negative");
      if (row.BuffEffect.find_first_of("0123456789") != std::string::npos)
        Fail("BuffData", key, "BuffEffect", "effect names hold no digits");
      // EffectValue is parsed here from its cell so that text which is not a number gets its own
      // report, before the limits below use the value.
      const std::optional<float> value = Config::TryFloatValue(row.EffectValue);
      if (!value) {
        Fail("BuffData", key, "EffectValue", "effect value is not a number");
        continue;
      }
      // The end of a buff divides by (100 - e) or (100 + e).
      if ((row.BuffId == 6 || row.BuffId == 8) && *value >= 100)
        Fail("BuffData", key, "EffectValue", "must stay below 100");
      // The two limits mirror each other. For buffs 6 and 8 a value of 100 makes 100 - e zero, and
      // for buffs 4 and 7 a value of -100 makes 100 + e zero; beyond these the divisor turns
      // negative.
      if ((row.BuffId == 4 || row.BuffId == 7) && *value <= -100)
        Fail("BuffData", key, "EffectValue", "must stay above -100");
      if (row.BuffId == 1 && row.DamageValue <= 0) Fail("BuffData", key, "DamageValue", "poison needs damage");
    }
  }

  // ---- skills
  static const SkillData* Skill(std::int32_t id) { return TableDataClassCode::SkillDataTable().Find(id); }
  // Counts the level rows of hero 1 upwards from level 1 and stops at the first gap. With rows for
  // levels 1, 2 and 4 the result is 2, and CheckHero then reports row 4 as above the maximum.
  // Without a row for level 1 the result is 0.
  static std::int32_t HeroMaxLevel() {
    std::int32_t level = 0;
    while (TableDataClassCode::HeroLevelTable().Contains(TableKey(1, level + 1))) ++level;
    return level;
  }

  // Judges the form of one effect cell. `needWord` is a word the effect name must contain, or
  // empty for no such rule.
  void CheckEffectCell(const std::string& key, std::string_view column, const std::string& cell,
                       std::string_view needWord) {
    // An empty cell means that the skill has no such effect. Whether it needs one is decided by
    // NeedEffect.
    if (cell.empty()) return;
    // The cell is split as well as parsed because the parsed form hides errors: a delay that does
    // not read becomes 0 in EffectCell. The raw parts still show what was written.
    const std::vector<std::string_view> parts = SplitCell(cell, ';');
    const std::optional<EffectCell> effect = ParseEffectCell(cell);
    if (!effect || (parts.size() != 2 && parts.size() != 3)) {
      Fail("SkillData", key, column, "effect is not \"anchor;effect;delay\" or \"effect;delay\"");
      return;
    }
    // The delay is the last part in both forms, with and without an anchor.
    if (!Config::TryFloatValue(parts.back())) Fail("SkillData", key, column, "effect delay is not a number");
    if (effect->effect.empty()) Fail("SkillData", key, column, "effect name is empty");
    // The anchor is tested when it was written in the cell. In the two-part form parts[0] is the
    // effect name, which the first half of the condition already covers.
    if (HasDigit(effect->effect) || (parts.size() == 3 && HasDigit(parts[0])))
      Fail("SkillData", key, column, "anchor and effect names hold no digits");
    if (!needWord.empty() && effect->effect.find(needWord) == std::string::npos)
      Fail("SkillData", key, column, "effect name must contain \"" + std::string(needWord) + "\"");
  }

  // Demands that an effect is present and, unless `parts` is 0, that it has exactly this many
  // parts: 2 for "effect;delay", 3 for a cell with its own anchor. The names and the delay are
  // judged by CheckEffectCell.
  void NeedEffect(std::int32_t id, std::string_view column, const std::string& cell, std::size_t parts) {
    if (cell.empty() || (parts != 0 && SplitCell(cell, ';').size() != parts))
      Fail("SkillData", Num(id), column,
           parts == 0 ? "effect is required" : "effect needs " + std::to_string(parts) + " parts");
  }

  // Goes through the rows first and holds each against the rules, then goes through the rules and
  // looks for their rows. The second pass is needed because a missing skill has no row for the
  // first one to visit.
  void CheckSkills() {
    const auto& table = TableDataClassCode::SkillDataTable();
    // Counted once before the loop, since it does not depend on the skill.
    const std::int32_t heroMax = HeroMaxLevel();
    const std::string onlyBigMoves = "only " + ListOfIds(m_skills.bigMoves) + " are big moves (type 3)";
    const std::string onlyPassives = "only " + ListOfIds(m_skills.passives) + " are passives (type 2)";
    for (const SkillData& row : table) {
      const std::string key = Num(row.Id);
      if (!m_skills.behaviourIds.contains(row.Id)) Fail("SkillData", key, "Id", "no behaviour has this id");
      if (row.Type < 0 || row.Type > 6) Fail("SkillData", key, "Type", "type runs from 0 to 6");
      if (row.Property < 0 || row.Property > 2) Fail("SkillData", key, "Property", "property runs from 0 to 2");
      if (row.Rank < 0 || row.Rank > 3) Fail("SkillData", key, "Rank", "rank runs from 0 to 3");
      if (row.ReleaseType < 0 || row.ReleaseType > 3) Fail("SkillData", key, "ReleaseType", "runs from 0 to 3");
      // Comparing two truth values covers both mistakes at once: a listed skill with another type
      // and an unlisted skill with type 3 each make the sides differ. The passives below work in
      // the same way.
      if (Lists(m_skills.bigMoves, row.Id) != (row.Type == 3)) Fail("SkillData", key, "Type", onlyBigMoves);
      if (Lists(m_skills.passives, row.Id) != (row.Type == 2)) Fail("SkillData", key, "Type", onlyPassives);
      for (const SkillContentRules::PropertyNeed& need : m_skills.properties)
        if (need.skillId == row.Id && row.Property != need.property) Fail("SkillData", key, "Property", need.why);
      const bool unitSkill = IsUnitSkill(row.Id);
      // Unit skills are split by id: 5001 to 6000 must be type 0, and from 6001 on type 6.
      if (unitSkill && row.Type != (row.Id >= 6001 ? 6 : 0))
        Fail("SkillData", key, "Type", row.Id >= 6001 ? "resistances are type 6" : "unit attacks are type 0");
      // The normal attack is exempt because its type lies outside 1 to 5 by this rule's own
      // wording.
      if (!unitSkill && row.Id != m_skills.normalAttackId && row.Type != 1 && row.Type != 2 && row.Type != 3 &&
          row.Type != 4 && row.Type != 5)
        Fail("SkillData", key, "Type", "a hero skill other than the normal attack has type 1 to 5");
      // A card can show every hero skill: it needs its texts.
      if (!unitSkill) {
        NeedText("SkillData", key, "Name", row.Name);
        NeedText("SkillData", key, "Detail", row.Detail);
      }
      // Types 4 and 5 are the skills that read RoguelikeLevel; they build on a skill the hero
      // already has, hence the pre-skill.
      if (row.Type == 4 || row.Type == 5) {
        if (row.PreID == 0) Fail("SkillData", key, "PreID", "talents and run upgrades need a pre-skill");
        if (row.RoguelikeLevelMax < 2) Fail("SkillData", key, "RoguelikeLevelMax", "must be at least 2 to be offered");
      }
      // 0 means no pre-skill. For types 4 and 5 that has been reported above, so it is not looked
      // up again here.
      if (row.PreID != 0) {
        const SkillData* pre = Skill(row.PreID);
        if (pre == nullptr)
          Fail("SkillData", key, "PreID", "skill " + Num(row.PreID) + " does not exist");
        else if (pre->Type < 0 || pre->Type > 3)
          Fail("SkillData", key, "PreID", "a pre-skill is one of the hero's own skills (types 0 to 3)");
      }
      // Skill levels are bounded by the hero's level: with ten hero levels, a skill maximum of 11
      // is reported. If the hero has no level rows, heroMax is 0 and no value can pass.
      if (row.Type >= 1 && row.Type <= 3 && (row.UpgradeLevelMax < 1 || row.UpgradeLevelMax > heroMax))
        Fail("SkillData", key, "UpgradeLevelMax", "must lie between 1 and the hero's max level");
      // Looks for a rule on the number of animation states. A skill with such a rule must have
      // exactly that many states, as "a;b" has two; a skill without one may not use the separator
      // at all.
      const auto action =
          std::find_if(m_skills.actions.begin(), m_skills.actions.end(),
                       [&](const SkillContentRules::ActionNeed& need) { return need.skillId == row.Id; });
      if (action != m_skills.actions.end() && SplitCell(row.Action, ';').size() != action->states)
        Fail("SkillData", key, "Action", action->why);
      else if (action == m_skills.actions.end() && row.Action.find(';') != std::string::npos)
        Fail("SkillData", key, "Action", "one animation state only");
      CheckEffectCell(key, "ReleaseEffect", row.ReleaseEffect, "");
      // Point and bullet effects must carry their word in the name; release and hit effects are
      // free, which the empty word says.
      CheckEffectCell(key, "PointEffect", row.PointEffect, "Point");
      CheckEffectCell(key, "BulletEffect", row.BulletEffect, "Bullet");
      CheckEffectCell(key, "HitEffect", row.HitEffect, "");
    }
    // An absent id is reported here, so the loop over the effect needs below can pass over missing
    // skills without a second report.
    for (std::int32_t id : m_skills.requiredSkills)
      if (Skill(id) == nullptr)
        Fail("SkillData", Num(id), "", IsUnitSkill(id) ? "unit skill is missing" : "skill is missing");
    // Forms the behaviours read.
    for (const SkillContentRules::EffectNeed& need : m_skills.effects)
      if (const SkillData* s = Skill(need.skillId))
        NeedEffect(need.skillId, ColumnOf(need.cell), CellOf(*s, need.cell), need.parts);
  }

  static bool Lists(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  // ---- level rows
  void CheckRange(std::string_view table, const std::string& key, const std::string& cell) {
    // An empty cell has the status NoArea and passes, as a skill need not hit an area.
    const AttackRangeCell range = ParseAttackRange(cell);
    if (range.status == AttackRangeCell::Status::NotTwoParts || range.status == AttackRangeCell::Status::Malformed) {
      Fail(table, key, "AttackRange", "not \"shape|size\"");
      return;
    }
    if (range.status != AttackRangeCell::Status::Area) return;
    // A circle has one size, so just the sector and the rectangle are tested for a pair.
    if (range.shape != 0) {
      // The status Area guarantees two parts, so index 1 exists. The list of parts is a temporary,
      // but its views point into `cell`, so `numbers` stays valid after the list is gone. Integers
      // are demanded beyond what the parser accepts: "1|60,5" passes, "1|60.5,5" does not.
      const std::vector<std::string_view> numbers = SplitCell(SplitCell(cell, '|')[1], ',');
      if (numbers.size() != 2 || !Config::TryIntValue(numbers[0]) || !Config::TryIntValue(numbers[1]))
        Fail(table, key, "AttackRange", "sector and rectangle sizes are two integers");
    }
    // The default radius of -1 cannot reach this line for an unset area, because the other
    // statuses have returned above.
    if (range.radius < 0 || range.angle < 0) Fail(table, key, "AttackRange", "sizes are not negative");
  }

  // One body for SkillLevel and RoguelikeSkillLevel, which share the names of the four members
  // read here. The table name is passed in so that reports point to the right table.
  template <class Row>
  void CheckLevelRow(std::string_view table, const Row& row, const std::string& key) {
    CheckRange(table, key, row.AttackRange);
    NeedBuffs(table, key, row.BuffID);
    if (row.DurationValue < 0) Fail(table, key, "DurationValue", "duration is negative");
    // Fields with "," or "|" have an inner form and are left out: "0.5;30" is tested as two
    // numbers, while "1,30" is skipped here and read as a pair for the resistance skills in
    // CheckSkillSpecifics.
    for (std::string_view field : SplitCell(row.EffectValue, ';'))
      if (field.find_first_of(",|") == std::string_view::npos && !Config::TryFloatValue(field))
        Fail(table, key, "EffectValue", "field \"" + std::string(field) + "\" is not a number");
  }

  // Works in both directions: each row needs a skill that reads this table, then each such skill
  // needs its rows from level 1 to its top level.
  void CheckSkillLevels() {
    const auto& levels = TableDataClassCode::SkillLevelTable();
    for (const SkillLevel& row : levels) {
      const std::string key = TableKey(row.SkillId, row.Level);
      const SkillData* skill = Skill(row.SkillId);
      if (skill == nullptr) {
        Fail("SkillLevel", key, "SkillId", "skill does not exist");
        // The tests below read the skill's type, so a row without a skill ends here.
        continue;
      }
      if (skill->Type == 4 || skill->Type == 5) Fail("SkillLevel", key, "SkillId", "this skill reads RoguelikeLevel");
      CheckLevelRow("SkillLevel", row, key);
      if (row.CD < 0) Fail("SkillLevel", key, "CD", "cooldown is negative");
      // Each row is compared with the skill's level 1 row, which also compares that row with
      // itself. If level 1 is missing there is nothing to compare, and the loop below may report
      // the gap.
      if (const SkillLevel* first = levels.Find(TableKey(row.SkillId, 1)); first != nullptr && first->CD != row.CD)
        Fail("SkillLevel", key, "CD", "cooldown stays the same at every level");
    }
    for (const SkillData& skill : TableDataClassCode::SkillDataTable()) {
      // Types 4 and 5 have their rows in RoguelikeLevel, where CheckRoguelikeLevels looks for
      // them.
      if (skill.Type == 4 || skill.Type == 5) continue;
      // Types 0 and 6 need just one row; the others need one for each level up to UpgradeLevelMax.
      const std::int32_t top = (skill.Type == 0 || skill.Type == 6) ? 1 : skill.UpgradeLevelMax;
      for (std::int32_t level = 1; level <= top; ++level)
        if (!levels.Contains(TableKey(skill.Id, level)))
          Fail("SkillLevel", TableKey(skill.Id, level), "", "level row is missing");
    }
    CheckSkillSpecifics();
  }

  // Applies the rules that hold for single skills: resistances, the form of EffectValue, and
  // cooldowns against durations. Missing rows are passed over here.
  void CheckSkillSpecifics() {
    const auto& levels = TableDataClassCode::SkillLevelTable();
    for (std::int32_t id : m_skills.resistances) {
      const SkillLevel* row = levels.Find(TableKey(id, 1));
      if (row == nullptr) continue;
      // "1,30" reads as property 1 and 30 percent. With any other number of parts both values stay
      // empty, so the single condition below covers a wrong count, unreadable numbers and values
      // outside their range.
      const std::vector<std::string_view> parts = SplitCell(row->EffectValue, ',');
      const auto property = parts.size() == 2 ? Config::TryIntValue(parts[0]) : std::nullopt;
      const auto percent = parts.size() == 2 ? Config::TryFloatValue(parts[1]) : std::nullopt;
      if (!property || !percent || *property < 0 || *property > 2 || *percent < 0 || *percent >= 100)
        Fail("SkillLevel", TableKey(id, 1), "EffectValue", "resistance is \"property,percent\" (0-2, below 100)");
    }
    for (const SkillLevel& row : levels) {
      const std::string key = TableKey(row.SkillId, row.Level);
      const std::vector<std::string_view> fields = SplitCell(row.EffectValue, ';');
      // A skill may appear in several needs, and each applies to every level row of that skill, so
      // one cell can be reported for more than one reason.
      for (const SkillContentRules::LevelNeed& need : m_skills.levels) {
        if (need.skillId != row.SkillId) continue;
        switch (need.form) {
          case SkillContentRules::LevelNeed::Form::Fields:
            if (fields.size() != need.fields) Fail("SkillLevel", key, "EffectValue", FieldCount(need.fields));
            break;
          case SkillContentRules::LevelNeed::Form::Number:
            if (!Config::TryFloatValue(row.EffectValue)) Fail("SkillLevel", key, "EffectValue", "needs one number");
            break;
          // Text that should be a number is the matter of Form::Number; this form judges the sign
          // of the value.
          case SkillContentRules::LevelNeed::Form::Positive:
            if (Config::SetFloatValue(row.EffectValue) <= 0) Fail("SkillLevel", key, "EffectValue", need.why);
            break;
          case SkillContentRules::LevelNeed::Form::ZeroField:
            // The count is compared first, and the index is tested before it is used, so a cell of
            // another length is not read past its end. A wrong count is not reported by this form;
            // that takes a Fields need for the same skill.
            if (fields.size() == need.fields && need.field < fields.size() &&
                Config::SetFloatValue(fields[need.field]) != 0)
              Fail("SkillLevel", key, "EffectValue", need.why);
            break;
        }
      }
    }
    for (const SkillContentRules::CooldownNeed& need : m_skills.cooldowns) {
      const SkillLevel* first = levels.Find(TableKey(need.skillId, 1));
      if (first == nullptr) continue;
      // Takes the worst case of a fully upgraded run: the shortest cooldown against the longest
      // duration. With CD 20 and upgrades of 2 and 3, 15 seconds remain; a duration of 8 with
      // upgrades of 1 and 1 grows to 10. A margin of 3 passes, as 15 is above 13, while a margin
      // of 5 fails, as 15 must be above 15.
      const float cooldown =
          first->CD - SumRoguelike(need.cooldownUpgradeId, [](const RoguelikeSkillLevel& r) { return r.CD; });
      const float duration =
          first->DurationValue +
          SumRoguelike(need.durationUpgradeId, [](const RoguelikeSkillLevel& r) { return r.DurationValue; });
      if (cooldown <= duration + need.marginSeconds) Fail("SkillLevel", TableKey(need.skillId, 1), "CD", need.why);
    }
  }

  // Adds up one value over the rows of a skill, which treats each level as an increase on top of
  // the levels before it. An id without rows gives 0, so the base value stays as it is.
  template <class Value>
  static float SumRoguelike(std::int32_t id, Value value) {
    float sum = 0;
    for (const RoguelikeSkillLevel& row : TableDataClassCode::RoguelikeSkillLevelTable())
      if (row.SkillId == id) sum += value(row);
    return sum;
  }

  // The counterpart of CheckSkillLevels for types 4 and 5: rows need a fitting skill, and skills
  // need a row for each level up to RoguelikeLevelMax.
  void CheckRoguelikeLevels() {
    const auto& levels = TableDataClassCode::RoguelikeSkillLevelTable();
    for (const RoguelikeSkillLevel& row : levels) {
      const std::string key = TableKey(row.SkillId, row.RoguelikeLevel);
      const SkillData* skill = Skill(row.SkillId);
      if (skill == nullptr) {
        Fail("RoguelikeLevel", key, "SkillId", "skill does not exist");
        continue;
      }
      if (skill->Type != 4 && skill->Type != 5) Fail("RoguelikeLevel", key, "SkillId", "this skill reads SkillLevel");
      if (row.RoguelikeLevel > skill->RoguelikeLevelMax)
        Fail("RoguelikeLevel", key, "RoguelikeLevel", "above the skill's RoguelikeLevelMax");
      if (row.NeedXp <= 0) Fail("RoguelikeLevel", key, "NeedXp", "a level costs experience");
      // Runs the cell checks that both level tables share.
      CheckLevelRow("RoguelikeLevel", row, key);
    }
    for (const SkillData& skill : TableDataClassCode::SkillDataTable()) {
      if (skill.Type != 4 && skill.Type != 5) continue;
      for (std::int32_t level = 1; level <= skill.RoguelikeLevelMax; ++level)
        if (!levels.Contains(TableKey(skill.Id, level)))
          Fail("RoguelikeLevel", TableKey(skill.Id, level), "", "level row is missing");
    }
  }

  // ---- hero
  void CheckHero() {
    // The code works with hero id 1 throughout, so a second hero or another id is reported at
    // once.
    const auto& heroes = TableDataClassCode::HeroDataTable();
    if (heroes.Count() != 1 || !heroes.Contains(1)) Fail("HeroData", "1", "", "exactly one hero, id 1");
    const HeroData* hero = heroes.Find(1);
    // Everything below needs the hero's row, for instance its rank for the price table. Its
    // absence has just been reported.
    if (hero == nullptr) return;
    // Compared as text, so the cell must hold exactly this id and nothing else: a list or a second
    // spelling of the number fails.
    if (hero->InitNormalAttack != Num(m_skills.normalAttackId))
      Fail("HeroData", "1", "InitNormalAttack", "the normal attack is skill " + Num(m_skills.normalAttackId));
    NeedText("HeroData", "1", "Name", hero->Name);
    // One test for the three starting lists, which differ in the skill type they may hold. An id
    // that does not parse reads 0 and is then looked up as skill 0.
    const auto needType = [&](std::string_view column, std::string_view cell, std::int32_t type) {
      const std::vector<std::int32_t> ids = ParseIntList(cell);
      if (ids.empty()) Fail("HeroData", "1", column, "no skill given");
      for (std::int32_t id : ids) {
        const SkillData* skill = Skill(id);
        if (skill == nullptr || skill->Type != type)
          Fail("HeroData", "1", column, "skill " + Num(id) + " is not of type " + Num(type));
      }
    };
    needType("InitSkill", hero->InitSkill, 1);
    needType("InitPassive", hero->InitPassive, 2);
    needType("InitSuperSkill", hero->InitSuperSkill, 3);
    if (hero->ModelName.empty()) Fail("HeroData", "1", "ModelName", "model name is empty");

    // The highest level reached without a gap; it bounds the rows below and marks the level that
    // has no price.
    const std::int32_t top = HeroMaxLevel();
    if (top == 0) Fail("HeroLevel", TableKey(1, 1), "", "the hero has no level rows");
    for (const HeroLevel& row : TableDataClassCode::HeroLevelTable()) {
      const std::string key = TableKey(row.HeroId, row.Level);
      // Rows behind a gap end up here, because `top` stops before the gap.
      if (row.HeroId != 1 || row.Level < 1 || row.Level > top) Fail("HeroLevel", key, "Level", "level rows run 1..max");
      if (row.Hp <= 0) Fail("HeroLevel", key, "Hp", "must be above 0");
      if (row.Energy <= 0) Fail("HeroLevel", key, "Energy", "must be above 0");
      if (row.Anger <= 0) Fail("HeroLevel", key, "Anger", "must be above 0");
      if (row.BlockNum < 1) Fail("HeroLevel", key, "BlockNum", "must be at least 1");
      if (row.Damage <= 0) Fail("HeroLevel", key, "Damage", "must be above 0");
    }
    // Prices are looked up by the hero's rank and level. With a top level of 3, levels 1 and 2
    // need a price above 0, and level 3, from which there is no upgrade, may not have one.
    for (std::int32_t level = 1; level <= top; ++level) {
      const HeroRank* rank = TableDataClassCode::HeroRankTable().Find(TableKey(hero->Rank, level));
      if (rank == nullptr) {
        Fail("HeroRank", TableKey(hero->Rank, level), "", "price row is missing");
        continue;
      }
      if (level == top && rank->UpgradeNeedGold > 0)
        Fail("HeroRank", TableKey(hero->Rank, level), "UpgradeNeedGold", "the last level has no price (0)");
      if (level < top && rank->UpgradeNeedGold <= 0)
        Fail("HeroRank", TableKey(hero->Rank, level), "UpgradeNeedGold", "must be above 0 below the last level");
    }
  }

  // The price ladder is shared by the skills of types 1 to 3, so it must reach the highest
  // UpgradeLevelMax among them, for each of the four ranks. With a top level of 10 that makes 40
  // rows.
  void CheckSkillRanks() {
    std::int32_t top = 0;
    for (const SkillData& skill : TableDataClassCode::SkillDataTable())
      if (skill.Type >= 1 && skill.Type <= 3) top = std::max(top, skill.UpgradeLevelMax);
    for (std::int32_t rank = 0; rank <= 3; ++rank)
      for (std::int32_t level = 1; level <= top; ++level) {
        const std::string key = TableKey(rank, level);
        const SkillRank* row = TableDataClassCode::SkillRankTable().Find(key);
        if (row == nullptr) {
          Fail("SkillRank", key, "", "price row is missing");
          continue;
        }
        // The top level is closed twice, by a gold price of 0 and by a number of pieces meant to
        // be out of reach. The levels below need both prices above 0.
        if (level == top) {
          if (row->UpgradeNeedGold != 0) Fail("SkillRank", key, "UpgradeNeedGold", "the last level costs 0");
          if (row->UpgradeNeedDebris < kLastPieces)
            Fail("SkillRank", key, "UpgradeNeedDebris", "the last level asks for at least 9999 pieces");
        } else if (row->UpgradeNeedGold <= 0 || row->UpgradeNeedDebris <= 0) {
          Fail("SkillRank", key, "", "gold and pieces must be above 0 below the last level");
        }
      }
  }

  // ---- units
  void CheckUnits() {
    const auto& units = TableDataClassCode::UnitDataTable();
    // A set, so a unit named by several needs is reported once when it is missing.
    std::set<std::int32_t> calledUp;
    for (const SkillContentRules::UnitNeed& need : m_skills.units) calledUp.insert(need.unitId);
    for (std::int32_t id : calledUp)
      if (!units.Contains(id)) Fail("UnitData", Num(id), "", "beast or transformation unit is missing");
    // Remembers, for each model, the resistance skills of the first unit that uses it.
    std::map<std::string, std::set<std::int32_t>> injuriesByModel;
    for (const UnitData& row : units) {
      const std::string key = Num(row.Id);
      if (row.BlockNum < 1) Fail("UnitData", key, "BlockNum", "must be at least 1");
      if (row.ModelName.empty()) Fail("UnitData", key, "ModelName", "model name is empty");
      // Sorts the unit's skills into two groups: type 6 goes into this set, and the other unit
      // skills count as attacks.
      std::set<std::int32_t> injuries;
      std::size_t attacks = 0;
      for (std::int32_t id : row.InitSkillIds()) {
        const SkillData* skill = Skill(id);
        if (skill == nullptr || !IsUnitSkill(id))
          Fail("UnitData", key, "InitSkill", "skill " + Num(id) + " is not a unit skill");
        else if (skill->Type == 6)
          injuries.insert(id);
        else
          ++attacks;
      }
      if (attacks == 0) Fail("UnitData", key, "InitSkill", "the first skill is the unit's attack");
      // From id 1000 on a unit is a monster; the wave checks draw the same line.
      if (row.Id >= 1000 && row.Hp <= 0) Fail("UnitData", key, "Hp", "a monster needs health");
      // emplace leaves an existing entry as it is, so the first unit sets the measure and later
      // ones with the same model are compared with it. Sets compare by content, so the order of
      // the ids in the cell plays no part.
      const auto [it, added] = injuriesByModel.emplace(row.ModelName, injuries);
      if (!added && it->second != injuries)
        Fail("UnitData", key, "InitSkill", "units sharing a model share their resistance skills");
      // Looks for one model name inside another, as "Monster_10" is inside "Monster_101", where a
      // search by part of a name could hit the wrong unit. Equal names are allowed, since units
      // may share a model. Empty names are skipped because an empty text is found in every text.
      for (const UnitData& other : units)
        if (other.Id != row.Id && !other.ModelName.empty() && other.ModelName != row.ModelName &&
            row.ModelName.find(other.ModelName) != std::string::npos)
          Fail("UnitData", key, "ModelName", "contains the model name of unit " + Num(other.Id));
    }
    // Here the position in the list counts: the needed skill must be the first entry, which
    // CheckUnits also takes to be the unit's attack.
    for (const SkillContentRules::UnitNeed& need : m_skills.units)
      if (const UnitData* row = units.Find(need.unitId);
          row != nullptr && row->InitSkillIds().front() != need.firstSkillId)
        Fail("UnitData", Num(need.unitId), "InitSkill", "first skill must be " + Num(need.firstSkillId));
  }

  // ---- stages, waves, turns
  std::int32_t StageCount() const {
    // Counts stages upwards from 1 until an id is missing, so rows behind a gap are not included.
    std::int32_t n = 0;
    while (TableDataClassCode::StageDataTable().Contains(n + 1)) ++n;
    return n;
  }

  void CheckStages() {
    const auto& stages = TableDataClassCode::StageDataTable();
    const std::int32_t n = StageCount();
    // Comparing the unbroken count with the number of rows finds gaps: rows 1 to 14 and 16 count
    // to 14, which is a multiple of seven, but the table holds 15 rows.
    if (n == 0 || n % kStagesPerSegment != 0 || static_cast<std::size_t>(n) != stages.Count())
      Fail("StageData", "", "Id", "stages run 1..N without gaps, N a multiple of 7");
    // Stays true until the first stage with a mine has been seen, so the rule on its place is
    // applied once. If it is still true after the loop, there is no mine at all.
    bool firstMine = true;
    for (const StageData& row : stages) {
      const std::string key = Num(row.Id);
      if (row.BaseHp <= 0) Fail("StageData", key, "BaseHp", "must be above 0");
      if (row.BaseRange <= 0) Fail("StageData", key, "BaseRange", "must be above 0");
      if (row.GoldBonus <= 0) Fail("StageData", key, "GoldBonus", "must be above 0");
      // The three mine columns have a meaning only where there is a mine, so other stages are not
      // tested for them.
      if (row.HasGoldMine != 1) continue;
      if (firstMine && row.Id != kFirstGoldMineStage)
        Fail("StageData", key, "HasGoldMine", "the first gold mine is on stage 3, the default save's mine");
      firstMine = false;
      if (row.GoldOutput <= 0) Fail("StageData", key, "GoldOutput", "must be above 0");
      if (row.GoldCycle <= 0) Fail("StageData", key, "GoldCycle", "must be above 0");
      // The output is tested first, which keeps the remainder from dividing by zero. A limit of
      // 500 with an output of 50 is filled by ten whole payments, while 520 would leave a rest of
      // 20.
      if (row.GoldOutput > 0 && (row.GoldLimit <= 0 || row.GoldLimit % row.GoldOutput != 0))
        Fail("StageData", key, "GoldLimit", "must be a positive multiple of GoldOutput");
    }
    if (firstMine) Fail("StageData", Num(kFirstGoldMineStage), "HasGoldMine", "no stage has a gold mine");
  }

  void CheckWaves() {
    const auto& waves = TableDataClassCode::WaveDataTable();
    const auto& units = TableDataClassCode::UnitDataTable();
    for (const WaveData& row : waves) {
      const std::string key = TableKey(row.StageID, row.Wave);
      if (!TableDataClassCode::StageDataTable().Contains(row.StageID))
        Fail("WaveData", key, "StageID", "stage does not exist");
      // Asking each wave for the one before it is enough to rule out gaps: wave 4 needs 3, 3 needs
      // 2, and 2 needs 1.
      if (row.Wave < 1 || (row.Wave > 1 && !waves.Contains(TableKey(row.StageID, row.Wave - 1))))
        Fail("WaveData", key, "Wave", "waves run 1..k without gaps");
      if (row.IntervalTime <= 10) Fail("WaveData", key, "IntervalTime", "must be above 10 seconds");
      const std::vector<std::int32_t> positions = row.PositionIndexes();
      if (positions.empty()) Fail("WaveData", key, "Position", "needs at least one spawn area");
      for (std::int32_t p : positions)
        if (p < 0 || p > 3) Fail("WaveData", key, "Position", "spawn areas are 0 to 3");
      // Used for monsters and for bosses, which follow the same rules and differ in column, pool
      // and count.
      const auto checkPool = [&](std::string_view column, const std::vector<std::int32_t>& pool, std::int32_t count) {
        if (count < 0) Fail("WaveData", key, column, "count is negative");
        // The two sides differ in both wrong cases: ids in the pool with a count of 0, and a count
        // above 0 with no ids to draw from.
        if (pool.empty() != (count == 0)) Fail("WaveData", key, column, "a pool is empty exactly when its count is 0");
        for (std::int32_t id : pool)
          if (!units.Contains(id) || id < 1000) Fail("WaveData", key, column, "unit " + Num(id) + " is not a monster");
      };
      checkPool("MonsterPool", row.MonsterPoolIds(), row.MonsterNum);
      checkPool("BossPool", row.BossPoolIds(), row.BossNum);
      if (row.HpBonus < 0 || row.DamageBonus < 0 || row.SpeedBonus < 0)
        Fail("WaveData", key, "", "bonuses are not negative");
    }
    // Finds stages that no row mentions, which the loop over the rows cannot see. Together with
    // the rule on gaps, a first wave is all that has to be asked for.
    for (std::int32_t stage = 1; stage <= StageCount(); ++stage)
      if (!waves.Contains(TableKey(stage, 1))) Fail("WaveData", TableKey(stage, 1), "", "stage has no waves");
    CheckTutorialAnger();
  }

  // The rift's bands: each a wave the field can hold, the first from wave 1.
  void CheckEndlessWaves() {
    const auto& bands = TableDataClassCode::EndlessWaveTable();
    const auto& units = TableDataClassCode::UnitDataTable();
    // An empty table passes. Once there are bands, one must start at wave 1, or the first waves
    // would belong to none.
    if (!bands.Empty() && !bands.Contains(1)) Fail("EndlessWave", "1", "FromWave", "the first band starts at wave 1");
    for (const EndlessWave& row : bands) {
      const std::string key = Num(row.FromWave);
      if (row.FromWave < 1) Fail("EndlessWave", key, "FromWave", "waves count from 1");
      if (row.IntervalTime <= 10) Fail("EndlessWave", key, "IntervalTime", "must be above 10 seconds");
      if (row.MonsterNum < 1) Fail("EndlessWave", key, "MonsterNum", "a wave needs at least one monster");
      const std::vector<std::int32_t> positions = ParseIntList(row.Position);
      if (positions.empty()) Fail("EndlessWave", key, "Position", "needs at least one spawn area");
      for (std::int32_t p : positions)
        if (p < 0 || p > 3) Fail("EndlessWave", key, "Position", "spawn areas are 0 to 3");
      // Like the pool check of the stage waves, but told by a flag whether units come at all,
      // since for bosses that depends on two cells.
      const auto checkPool = [&](std::string_view column, const std::vector<std::int32_t>& pool, bool needed) {
        if (pool.empty() == needed) Fail("EndlessWave", key, column, "a pool is empty exactly when none come");
        for (std::int32_t id : pool)
          if (!units.Contains(id) || id < 1000) Fail("EndlessWave", key, column, "unit " + Num(id) + " is not a monster");
      };
      checkPool("MonsterPool", row.MonsterPoolIds(), true);
      // Bosses come when both their number and their step are above 0. With BossNum 2 and
      // BossEvery 0 none come, so the pool must be empty.
      checkPool("BossPool", row.BossPoolIds(), row.BossNum > 0 && row.BossEvery > 0);
      if (row.NumEvery < 0 || row.BossEvery < 0) Fail("EndlessWave", key, "", "steps are not negative");
      if (row.HpBonus < 0 || row.HpPerWave < 0 || row.DamageBonus < 0 || row.DamagePerWave < 0 || row.SpeedBonus < 0 ||
          row.XpBonus < 0)
        Fail("EndlessWave", key, "", "bonuses are not negative");
      if (row.Gold < 0) Fail("EndlessWave", key, "Gold", "is not negative");
    }
  }

  // The first battle's guide fires the big move: stage 1 must fill the bar before its last kill.
  void CheckTutorialAnger() {
    // Adds up the least anger that stage 1 can yield and compares it with the bar of the hero at
    // level 1. The least counts because the pools may be drawn in any mix.
    const HeroLevel* hero = TableDataClassCode::HeroLevelTable().Find(TableKey(1, 1));
    if (hero == nullptr) return;
    std::int32_t waves = 0;
    std::int64_t anger = 0;  // wide: the counts may be absurd, which is reported elsewhere
    for (const WaveData& row : TableDataClassCode::WaveDataTable()) {
      if (row.StageID != 1) continue;
      ++waves;
      // Gives the smallest FallAnger among the units of a pool, and 0 for an empty pool. Unknown
      // ids are skipped here, as CheckWaves reports them.
      const auto least = [](const std::vector<std::int32_t>& pool) {
        std::int32_t value = 0;
        // Tells the first unit found from the starting value: taking the minimum with the initial
        // 0 would give 0 for every pool of units with positive anger.
        bool first = true;
        for (std::int32_t id : pool)
          if (const UnitData* unit = TableDataClassCode::UnitDataTable().Find(id)) {
            value = first ? unit->FallAnger : std::min(value, unit->FallAnger);
            first = false;
          }
        return value;
      };
      // Ten monsters from a pool with 2 and 3 anger and one boss with 15 count as 10 * 2 + 1 * 15
      // = 35.
      anger += static_cast<std::int64_t>(row.MonsterNum) * least(row.MonsterPoolIds()) +
               static_cast<std::int64_t>(row.BossNum) * least(row.BossPoolIds());
    }
    if (waves < 2) Fail("WaveData", TableKey(1, 1), "", "stage 1 needs at least two waves");
    // An equal sum fails too, since the bar would then be filled by the last kill and not before
    // it.
    if (anger <= hero->Anger) Fail("WaveData", TableKey(1, 1), "MonsterNum", "stage 1 kills do not fill the anger bar");
  }

  void CheckTurns() {
    const auto& turns = TableDataClassCode::TurnsTable();
    for (const Turns& row : turns) {
      const std::string key = Num(row.Id);
      if (!TableDataClassCode::DrawPoolTable().Contains(row.DrawPoolId))
        Fail("Turns", key, "DrawPoolId", "draw pool " + Num(row.DrawPoolId) + " does not exist");
      // Both ends belong to the range, so a range of one chapter has equal ends.
      if (row.FirstStage > row.LastStage) Fail("Turns", key, "LastStage", "range is empty");
      // One of the odds may be 0, which leaves that kind out, but the sum must be above 0 so that
      // something can be drawn.
      if (row.SkillOdds < 0 || row.SkillTalentOdds < 0 || row.SkillOdds + row.SkillTalentOdds <= 0)
        Fail("Turns", key, "SkillOdds", "odds are not negative and not both 0");
      if (row.DebrisLower < 1 || row.DebrisLower > row.DebrisUpper)
        Fail("Turns", key, "DebrisLower", "piece bounds need 1 <= lower <= upper");
    }
    // After the final clear the chapter is N + 1 and the college still draws.
    for (std::int32_t chapter = 1; chapter <= StageCount() + 1; ++chapter) {
      // With 14 stages, chapters 1 to 15 must each lie in at least one range. A gap between two
      // ranges is reported for each chapter in it.
      const bool covered = std::any_of(turns.begin(), turns.end(), [&](const Turns& row) {
        return row.FirstStage <= chapter && chapter <= row.LastStage;
      });
      if (!covered) Fail("Turns", "", "FirstStage", "chapter " + Num(chapter) + " lies in no range");
    }
  }

  void CheckDrawPools() {
    for (const DrawPool& row : TableDataClassCode::DrawPoolTable()) {
      const std::string key = Num(row.Id);
      // Checks the weights of one kind of card against that kind's pools; `talent` selects which
      // pools are read.
      const auto checkRates = [&](std::string_view column, const std::string& cell, bool talent) {
        const std::vector<std::string_view> weights = SplitCell(cell, ',');
        // The place in the cell is the rank: in "60,30,10,0" rank 0 has weight 60 and rank 3 is
        // switched off.
        if (weights.size() != 4) {
          Fail("DrawPool", key, column, "four weights, ranks 0 to 3");
          // Leaves the lambda alone; the row's other checks still run.
          return;
        }
        float sum = 0;
        for (std::int32_t rank = 0; rank < 4; ++rank) {
          const std::optional<float> weight = Config::TryFloatValue(weights[static_cast<std::size_t>(rank)]);
          if (!weight || *weight < 0) {
            Fail("DrawPool", key, column, "weight is not a number of 0 or more");
            continue;
          }
          // "0.0" reads as 0 as well, but the one spelling "0" is demanded for a weight that is
          // switched off.
          if (*weight == 0 && weights[static_cast<std::size_t>(rank)] != "0")
            Fail("DrawPool", key, column, "a disabled weight is written \"0\"");
          sum += *weight;
          const std::vector<std::int32_t> pool = talent ? row.SkillTalentRankPool(rank) : row.SkillRankPool(rank);
          // A weight above 0 could choose this rank, and then there would be no card to give. The
          // other way round is allowed: a pool may be filled while its weight is 0.
          if (*weight > 0 && pool.empty())
            Fail("DrawPool", key, column, "rank " + Num(rank) + " has weight but an empty pool");
        }
        if (sum <= 0) Fail("DrawPool", key, column, "all weights are 0");
      };
      checkRates("SkillRate", row.SkillRate, false);
      checkRates("SkillTalentRate", row.SkillTalentRate, true);
      // Indexed by rank, like the pools below, so the order of the names must stay 0 to 3.
      static constexpr const char* kOrdinary[] = {"SkillRank0Pool", "SkillRank1Pool", "SkillRank2Pool",
                                                  "SkillRank3Pool"};
      static constexpr const char* kTalent[] = {"SkillTalentRank0Pool", "SkillTalentRank1Pool",
                                                "SkillTalentRank2Pool", "SkillTalentRank3Pool"};
      for (std::int32_t rank = 0; rank < 4; ++rank) {
        // The pool a card stands in and the rank in its own row say the same thing twice, and here
        // they are held against each other. The type is tested first, since the rank needs an
        // existing skill.
        for (std::int32_t id : row.SkillRankPool(rank)) {
          const SkillData* skill = Skill(id);
          if (skill == nullptr || skill->Type < 1 || skill->Type > 3)
            Fail("DrawPool", key, kOrdinary[rank], "skill " + Num(id) + " is not of type 1 to 3");
          else if (skill->Rank != rank)
            Fail("DrawPool", key, kOrdinary[rank], "skill " + Num(id) + " has another rank");
        }
        for (std::int32_t id : row.SkillTalentRankPool(rank)) {
          const SkillData* skill = Skill(id);
          if (skill == nullptr || skill->Type != 4)
            Fail("DrawPool", key, kTalent[rank], "skill " + Num(id) + " is not a talent");
          else if (skill->Rank != rank)
            Fail("DrawPool", key, kTalent[rank], "skill " + Num(id) + " has another rank");
        }
      }
    }
  }

  // ---- guide
  void CheckGuide() {
    const auto& guide = TableDataClassCode::GuideTable();
    // Starts at 0, so the first row must belong to guide 1.
    std::int32_t lastId = 0;
    for (const Guide& row : guide) {
      const std::string key = TableKey(row.Id, row.Step);
      // Relies on the order of the rows in the table: ids 1, 1, 2, 3 pass, and 1, 3 fails the test
      // for gaps. A step back to a lower id is reported by both tests.
      if (row.Id < lastId) Fail("Guide", key, "Id", "rows are in guide order");
      if (row.Id != lastId && row.Id != lastId + 1) Fail("Guide", key, "Id", "guides run 1..n without gaps");
      // Keeps the highest id so far, so one misplaced row does not shift what is expected of the
      // rows after it.
      lastId = std::max(lastId, row.Id);
      if (row.Step < 1 || (row.Step > 1 && !guide.Contains(TableKey(row.Id, row.Step - 1))))
        Fail("Guide", key, "Step", "steps run 1..n without gaps");
      if (row.Type < 0 || row.Type > 6) Fail("Guide", key, "Type", "step types run 0 to 6");
      if (row.DialogueID != 0) NeedText("Guide", key, "DialogueID", row.DialogueID);
      const std::vector<std::string_view> value = row.ValueParts();
      // Reads one part as a number and gives nothing when the part is missing, so the tests below
      // need no bounds checks of their own.
      const auto number = [&](std::size_t i) {
        return i < value.size() ? Config::TryIntValue(value[i]) : std::optional<std::int32_t>();
      };
      if (row.Type == 2 && row.TargetName.empty()) Fail("Guide", key, "TargetName", "a drag step needs a target");
      if (row.Type == 5 && (value.size() != 1 || !number(0))) Fail("Guide", key, "Value", "needs a stage number");
      if (row.Type == 4 || row.Type == 6) {
        // Type 4 holds "skill;pieces" and type 6 "level;skill;pieces". The skill's place is
        // therefore 0 or 1, the pieces follow it, and the length must be 2 or 3, which is skillAt
        // + 2.
        const std::size_t skillAt = row.Type == 4 ? 0 : 1;
        if (value.size() != skillAt + 2 || !number(skillAt) || !number(skillAt + 1) || (row.Type == 6 && !number(0)))
          Fail("Guide", key, "Value", row.Type == 4 ? "needs skill;pieces" : "needs level;skill;pieces");
        else if (Skill(*number(skillAt)) == nullptr)
          Fail("Guide", key, "Value", "skill " + Num(*number(skillAt)) + " does not exist");
      }
    }
    // Each step type has to occur in the guide at least once.
    for (std::int32_t type = 0; type <= 6; ++type)
      if (std::none_of(guide.begin(), guide.end(), [&](const Guide& row) { return row.Type == type; }))
        Fail("Guide", "", "Type", "no step uses type " + Num(type));
    // The drag onto an equip slot needs a card in the grid: an active skill
    // that no hero starts with equipped, granted by an earlier step.
    for (const Guide& row : guide)
      if (row.Type == 2 && row.TargetName == "SkillGrid" && !GrantsUnequippedActiveBefore(row))
        Fail("Guide", TableKey(row.Id, row.Step), "TargetName",
             "needs an earlier step granting an active skill that no hero starts with equipped");
  }

  // Scans the whole table for a step that comes before `drag` and grants a fitting skill. One such
  // step is enough.
  static bool GrantsUnequippedActiveBefore(const Guide& drag) {
    const auto& heroes = TableDataClassCode::HeroDataTable();
    for (const Guide& row : TableDataClassCode::GuideTable()) {
      // "Before" means a lower guide id, or the same guide with a lower step. The drag step itself
      // is left out by the >=.
      if (row.Id > drag.Id || (row.Id == drag.Id && row.Step >= drag.Step)) continue;
      if (row.Type != 4 && row.Type != 6) continue;
      const std::vector<std::string_view> value = row.ValueParts();
      // Same places as in CheckGuide: the skill comes first in type 4 and second in type 6. An
      // unreadable value is skipped here, as CheckGuide reports it.
      const std::size_t at = row.Type == 4 ? 0 : 1;
      const std::optional<std::int32_t> id = at < value.size() ? Config::TryIntValue(value[at]) : std::nullopt;
      const SkillData* skill = id ? Skill(*id) : nullptr;
      if (!skill || skill->Type != 1) continue;
      // A skill that a hero starts with sits in a slot already, so it would not lie in the grid to
      // be dragged.
      const bool equipped = std::any_of(heroes.begin(), heroes.end(), [&](const HeroData& hero) {
        const std::vector<std::int32_t> start = hero.InitSkillIds();
        return std::find(start.begin(), start.end(), *id) != start.end();
      });
      if (!equipped) return true;
    }
    return false;
  }

  // ---- animation timing
  // Each model plays the controller of its kind with the highest number not above its own
  // ("Monster_1011" plays "Monster_1010"); the hero and the unit forms have their own.
  static std::optional<std::string> ControllerOf(std::string_view model) {
    // Splits at the last "_" into kind and number. A model without "_" or without a number behind
    // it has no controller.
    const std::size_t cut = model.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto number = Config::TryIntValue(model.substr(cut + 1));
    if (!number) return std::nullopt;
    std::optional<std::string> best;
    std::int32_t bestNumber = 0;
    for (std::string_view name : AnimDataClass::kControllerNames) {
      const std::size_t at = name.rfind('_');
      if (name.substr(0, at) != model.substr(0, cut)) continue;
      const std::int32_t n = Config::SetIntValue(name.substr(at + 1));
      // Keeps the highest number that does not exceed the model's own. If a kind had the
      // controllers 1010 and 1020, model 1015 would get 1010, and 1009 would get none. bestNumber
      // counts only once `best` is set, which is why that is tested first.
      if (n <= *number && (!best || n > bestNumber)) {
        best = std::string(name);
        bestNumber = n;
      }
    }
    return best;
  }

  // Adds states to the set of the controller that plays `model`. Models sharing a controller add
  // to the same set, so the controller must list what any of them plays.
  void NeedStates(std::map<std::string, std::set<std::string>>& need, std::string_view model,
                  std::string_view table, const std::string& key, const std::vector<std::string>& states) {
    const std::optional<std::string> controller = ControllerOf(model);
    if (!controller) {
      Fail(table, key, "ModelName", "no animation controller for model \"" + std::string(model) + "\"");
      return;
    }
    // Empty names are dropped, so a skill without an animation asks for no state.
    for (const std::string& state : states)
      if (!state.empty()) need[*controller].insert(state);
  }

  // Collects the states of several skills and splits cells with more than one. Names may repeat,
  // which the sets in NeedStates absorb; unknown ids are skipped, as other checks report them.
  static std::vector<std::string> ActionsOf(const std::vector<std::int32_t>& ids) {
    std::vector<std::string> names;
    for (std::int32_t id : ids)
      if (const SkillData* skill = Skill(id))
        for (std::string_view part : SplitCell(skill->Action, ';')) names.emplace_back(part);
    return names;
  }

  // Gathers the states that the hero and the units play, then compares them with what each
  // controller lists. The text is parsed twice: as plain JSON to see its top-level names, and
  // through AnimDataClass for the typed lists.
  void CheckAnimData() {
    // Tested by hand because the JSON parser skips such a mark without complaint.
    if (m_animJson.starts_with("\xEF\xBB\xBF")) Fail("ANIMDATA", "", "", "text starts with a byte-order mark");
    // The last argument turns exceptions off. Text that does not parse then gives a discarded
    // value, which is no object either, so the next test catches both cases.
    nlohmann::json doc = nlohmann::json::parse(m_animJson, nullptr, false);
    if (!doc.is_object()) {
      Fail("ANIMDATA", "", "", "document is not a JSON object");
      return;
    }
    // Looks for names that are too many. The loop further down asks for the known controllers and
    // would not come across an extra one.
    for (const auto& [name, list] : doc.items())
      if (std::find(AnimDataClass::kControllerNames.begin(), AnimDataClass::kControllerNames.end(), name) ==
          AnimDataClass::kControllerNames.end())
        Fail("ANIMDATA", name, "", "not one of the eight controllers");
    const std::optional<AnimDataClass> anim = AnimDataClass::FromJson(m_animJson);
    if (!anim) {
      Fail("ANIMDATA", "", "", "document does not read");
      return;
    }
    std::map<std::string, std::set<std::string>> need;
    const std::vector<std::string> common = {"idle", "walk", "hit", "dead"};
    if (const HeroData* hero = TableDataClassCode::HeroDataTable().Find(1)) {
      std::vector<std::string> states = common;
      for (const char* extra : {"relive", "win", "lose", "generalTransform"}) states.emplace_back(extra);
      // Takes every skill of types 0 to 3 that is not a unit's, and not just the starting ones,
      // because the hero can come to use others later.
      std::vector<std::int32_t> ids;
      for (const SkillData& skill : TableDataClassCode::SkillDataTable())
        if (!IsUnitSkill(skill.Id) && skill.Type >= 0 && skill.Type <= 3) ids.push_back(skill.Id);
      // The loop keeps the returned list alive while it runs, so its strings can be moved out.
      for (std::string& action : ActionsOf(ids)) states.push_back(std::move(action));
      NeedStates(need, hero->ModelName, "HeroData", "1", states);
    }
    for (const UnitData& unit : TableDataClassCode::UnitDataTable()) {
      std::vector<std::string> states = common;
      for (std::string& action : ActionsOf(unit.InitSkillIds())) states.push_back(std::move(action));
      NeedStates(need, unit.ModelName, "UnitData", Num(unit.Id), states);
    }
    for (std::string_view controller : AnimDataClass::kControllerNames) {
      const std::vector<AnimData>* list = anim->GetAnimDataList(controller);
      const std::string name(controller);
      if (list == nullptr) {
        Fail("ANIMDATA", name, "", "controller is missing");
        continue;
      }
      // The states this controller lists; used to find names given twice and then to look up the
      // ones that are needed.
      std::set<std::string> listed;
      for (std::size_t i = 0; i < list->size(); ++i) {
        const AnimData& state = (*list)[i];
        // The id must equal the place in the list, so that a state can be reached by index through
        // its id.
        if (state.id != static_cast<std::int32_t>(i)) Fail("ANIMDATA", name, state.name, "id is not its list index");
        if (state.nameHash != AnimStateNameHash(state.name))
          Fail("ANIMDATA", name, state.name, "nameHash is not the FNV-1a hash of the name");
        if (!listed.insert(state.name).second) Fail("ANIMDATA", name, state.name, "state listed twice");
      }
      // The access by [] creates an empty set for a controller that no model plays, which then
      // asks for nothing. A state that is listed but not played is no violation.
      for (const std::string& state : need[name])
        if (!listed.contains(state)) Fail("ANIMDATA", name, state, "state is played but not listed");
    }
  }

  // ---- icons: every icon a screen shows maps to an icon of the set (the set itself is not needed here)
  static bool IsIconSetName(std::string_view name) {
    // Small letters, digits and single hyphens between them: "sword-2" passes, while "-sword",
    // "sword--2" and "Sword" fail. The test for an empty name comes first because front() and
    // back() need a character.
    if (name.empty() || name.front() == '-' || name.back() == '-' || name.find("--") != std::string_view::npos)
      return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
  }

  // Exactly "#" and six hex digits in either case. The size is tested first, so reading tint[0] is
  // within bounds.
  static bool IsTint(std::string_view tint) {
    return tint.size() == 7 && tint[0] == '#' && std::all_of(tint.begin() + 1, tint.end(), [](char c) {
             return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
  }

  // Tells an empty cell from a name that the map does not know, as the two are mended in different
  // places: the table or the map.
  void NeedIcon(const IconMap& map, std::string_view table, const std::string& key, std::string_view column,
                const std::string& name) {
    if (name.empty())
      Fail(table, key, column, "needs an icon name");
    else if (map.Find(name) == nullptr)
      Fail(table, key, column, name + " maps to no icon in " + std::string(IconMap::kResourcePath));
  }

  // First judges the entries of the map themselves, then asks for the names that tables and
  // screens use. An entry that nothing asks for is not reported.
  void CheckIcons() {
    std::string error;
    // Run calls this with a text present, so the optional may be dereferenced. The reader's own
    // error text becomes the violation's message.
    const std::optional<IconMap> map = IconMap::FromJson(*m_iconJson, &error);
    if (!map) {
      Fail("IconMap", "", "", error);
      return;
    }
    for (const auto& [name, entry] : map->Entries()) {
      if (!IsIconSetName(entry.icon)) Fail("IconMap", name, "icon", "not an icon name of the set: " + entry.icon);
      if (!entry.tint.empty() && !IsTint(entry.tint)) Fail("IconMap", name, "tint", "a tint is #rrggbb");
    }
    // Unit skills are left out, matching the texts in CheckSkills: hero skills are the ones that
    // cards show.
    for (const SkillData& row : TableDataClassCode::SkillDataTable())
      if (!IsUnitSkill(row.Id)) NeedIcon(*map, "SkillData", Num(row.Id), "Icon", row.Icon);
    for (const HeroData& hero : TableDataClassCode::HeroDataTable())
      NeedIcon(*map, "HeroData", Num(hero.Id), "Head", hero.Head);
    // The same range, 0 to 2, that CheckSkills allows for Property. A new property needs both
    // places changed.
    for (std::int32_t property = 0; property <= 2; ++property)
      NeedIcon(*map, "IconMap", PropertyIconName(property), "", PropertyIconName(property));
    for (std::string_view name : screen_icons::kAll)
      NeedIcon(*map, "IconMap", std::string(name), "", std::string(name));
  }

  // Borrowed from the caller, like the two texts below.
  const SkillContentRules& m_skills;
  std::string_view m_animJson;
  // No value switches the icon check off, while an empty text is checked and judged like any
  // other.
  std::optional<std::string_view> m_iconJson;
  std::vector<ContentViolation> m_out;
};

// Matches the type at compile time, so one branch remains for each table. A record type without a
// branch falls through to 0, which CheckTableFormat then reports as a mismatch if the text has
// record lines.
template <TableRecord Record>
std::size_t Checker::TableRecordCount() {
  if constexpr (std::is_same_v<Record, BuffData>) return TableDataClassCode::BuffDataTable().Count();
  if constexpr (std::is_same_v<Record, DrawPool>) return TableDataClassCode::DrawPoolTable().Count();
  if constexpr (std::is_same_v<Record, GLocalization>) return TableDataClassCode::GLocalizationTable().Count();
  if constexpr (std::is_same_v<Record, Guide>) return TableDataClassCode::GuideTable().Count();
  if constexpr (std::is_same_v<Record, HeroData>) return TableDataClassCode::HeroDataTable().Count();
  if constexpr (std::is_same_v<Record, HeroLevel>) return TableDataClassCode::HeroLevelTable().Count();
  if constexpr (std::is_same_v<Record, HeroRank>) return TableDataClassCode::HeroRankTable().Count();
  if constexpr (std::is_same_v<Record, RoguelikeSkillLevel>)
    return TableDataClassCode::RoguelikeSkillLevelTable().Count();
  if constexpr (std::is_same_v<Record, SkillData>) return TableDataClassCode::SkillDataTable().Count();
  if constexpr (std::is_same_v<Record, SkillLevel>) return TableDataClassCode::SkillLevelTable().Count();
  if constexpr (std::is_same_v<Record, SkillRank>) return TableDataClassCode::SkillRankTable().Count();
  if constexpr (std::is_same_v<Record, StageData>) return TableDataClassCode::StageDataTable().Count();
  if constexpr (std::is_same_v<Record, Turns>) return TableDataClassCode::TurnsTable().Count();
  if constexpr (std::is_same_v<Record, UnitData>) return TableDataClassCode::UnitDataTable().Count();
  if constexpr (std::is_same_v<Record, WaveData>) return TableDataClassCode::WaveDataTable().Count();
  if constexpr (std::is_same_v<Record, EndlessWave>) return TableDataClassCode::EndlessWaveTable().Count();
  return 0;
}

}  // namespace

// The 32-bit FNV-1a hash, which the nameHash values in the animation JSON must equal. The sign is
// a matter of the return type alone: "a" hashes to 0xE40C292C, which comes back as -468965076. An
// empty name gives the starting value.
std::int32_t AnimStateNameHash(std::string_view name) {
  // Unsigned, because the multiplication is meant to wrap at 32 bits, which signed arithmetic does
  // not allow.
  std::uint32_t hash = 0x811C9DC5u;
  // As unsigned char a byte from 0x80 up stays positive. A signed char would spread its sign bit
  // over the upper bits and change the hash of names outside ASCII.
  for (unsigned char c : name) {
    // The order makes it FNV-1a: first the exclusive or, then the multiplication. Swapped, it
    // would be FNV-1 with other results.
    hash ^= c;
    hash *= 0x01000193u;
  }
  return static_cast<std::int32_t>(hash);
}

// For texts the caller already holds. The Checker lives for this one expression, so the views need
// to last no longer than the call. Leaving out the icon text skips the icon check.
std::vector<ContentViolation> ValidateContent(const SkillContentRules& skills, std::string_view animDataJson,
                                              std::optional<std::string_view> iconMapJson) {
  return Checker(skills, animDataJson, iconMapJson).Run();
}

// Loads both texts from the resources and passes them on. The strings are locals that the views
// point into; the violations hold their own copies, so they may be returned.
std::vector<ContentViolation> ValidateContent(const SkillContentRules& skills) {
  const std::optional<std::string> anim = ResLoader::Load<std::string>(AnimDataClass::kResourcePath);
  const std::optional<std::string> icons = ResLoader::Load<std::string>(IconMap::kResourcePath);
  // A text that did not load is passed as an empty view and not as "no value". The icon check
  // therefore still runs, and a missing animation text is reported as not being a JSON object.
  return ValidateContent(skills, anim ? std::string_view(*anim) : std::string_view(),
                         icons ? std::string_view(*icons) : std::string_view());
}

}  // namespace riftguard
