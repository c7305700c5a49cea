/*
 * Holds the raw text of the game's tables and turns a text into records when its accessor is first
 * called. InitTablesData gathers the texts through ResLoader and passes them to
 * InitTablesDataFromTexts, which empties the old records before it takes the new texts. The
 * accessors go through Parsed, which finds the text by the record's table name and lets ParseTable
 * fill that type's place in one shared registry. An accessor called before the texts are in
 * returns an empty table, and that table stays empty until the next init.
 */
#include "data/tables/TableDataClassCode.h"

#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/ResLoader.h"

namespace riftguard {
namespace {

// The record types in the order of TableDataClassCode::tableName.
using AllTables = std::tuple<TableOf<BuffData>, TableOf<DrawPool>, TableOf<GLocalization>, TableOf<Guide>,
                             TableOf<HeroData>, TableOf<HeroLevel>, TableOf<HeroRank>, TableOf<RoguelikeSkillLevel>,
                             TableOf<SkillData>, TableOf<SkillLevel>, TableOf<SkillRank>, TableOf<StageData>,
                             TableOf<Turns>, TableOf<UnitData>, TableOf<WaveData>, TableOf<EndlessWave>>;

// Compares place by place: index 7 of tableName, "RoguelikeLevel", has to equal
// RoguelikeSkillLevel::kTableName although the type is named differently.
template <std::size_t... I>
constexpr bool NamesMatchRecords(std::index_sequence<I...>) {
  return ((TableDataClassCode::tableName[I] == std::tuple_element_t<I, AllTables>::record_type::kTableName) && ...);
}
// The index sequence below is as long as AllTables, so without this check a name added at the end
// of tableName would go uncompared.
static_assert(std::tuple_size_v<AllTables> == TableDataClassCode::tableName.size());
static_assert(NamesMatchRecords(std::make_index_sequence<std::tuple_size_v<AllTables>>()),
              "every table name reads into the record type of the same place");

struct LoadedTables {
  TableDataClassCode::TextMap texts;
  AllTables tables;
  std::set<std::string_view> parsed;  // tables read since the texts came, good or bad
};

// The registry is built on the first call, so code that runs during static initialization can use
// it too.
LoadedTables& GetRegistry() {
  static LoadedTables registry;
  return registry;
}

// A table is parsed from its text on first access, once: a table that
// turned out empty or broken is not read (and reported) again.
template <TableRecord Record>
const TableOf<Record>& Parsed() {
  LoadedTables& registry = GetRegistry();
  // Looking up by type compiles only while each record type stands in AllTables exactly once.
  TableOf<Record>& table = std::get<TableOf<Record>>(registry.tables);
  // The name is marked before the text is looked up, so a table without a text also counts as
  // read.
  if (registry.parsed.insert(Record::kTableName).second) {
    const auto text = registry.texts.find(Record::kTableName);
    if (text != registry.texts.end()) ParseTable<Record>(text->second, table);
  }
  return table;
}

// Tables are emptied in place, so a reference handed out earlier still names the same table. The
// marks must go too, or Parsed would skip the new texts and return empty tables.
void ClearTables() {
  std::apply([](auto&... table) { (table.Clear(), ...); }, GetRegistry().tables);
  GetRegistry().parsed.clear();
}

}  // namespace

void TableDataClassCode::InitTablesData() {
  // Collected locally, so the registry keeps its old texts and records until the loading loop is
  // done.
  TextMap texts;
  for (const std::string_view name : tableName) {
    std::optional<std::string> text = ResLoader::Load<std::string>("Tables/" + std::string(name));
    if (text) texts.emplace(name, std::move(*text));
  }
  InitTablesDataFromTexts(std::move(texts));
}

void TableDataClassCode::InitTablesDataFromTexts(TextMap texts) {
  ClearTables();
  GetRegistry().texts = std::move(texts);
}

void TableDataClassCode::Reset() { InitTablesDataFromTexts({}); }

const TableDataClassCode::TextMap& TableDataClassCode::AllTablesData() { return GetRegistry().texts; }

const TableOf<BuffData>& TableDataClassCode::BuffDataTable() { return Parsed<BuffData>(); }
const TableOf<DrawPool>& TableDataClassCode::DrawPoolTable() { return Parsed<DrawPool>(); }
const TableOf<GLocalization>& TableDataClassCode::GLocalizationTable() { return Parsed<GLocalization>(); }
const TableOf<Guide>& TableDataClassCode::GuideTable() { return Parsed<Guide>(); }
const TableOf<HeroData>& TableDataClassCode::HeroDataTable() { return Parsed<HeroData>(); }
const TableOf<HeroLevel>& TableDataClassCode::HeroLevelTable() { return Parsed<HeroLevel>(); }
const TableOf<HeroRank>& TableDataClassCode::HeroRankTable() { return Parsed<HeroRank>(); }
const TableOf<RoguelikeSkillLevel>& TableDataClassCode::RoguelikeSkillLevelTable() {
  return Parsed<RoguelikeSkillLevel>();
}
const TableOf<SkillData>& TableDataClassCode::SkillDataTable() { return Parsed<SkillData>(); }
const TableOf<SkillLevel>& TableDataClassCode::SkillLevelTable() { return Parsed<SkillLevel>(); }
const TableOf<SkillRank>& TableDataClassCode::SkillRankTable() { return Parsed<SkillRank>(); }
const TableOf<StageData>& TableDataClassCode::StageDataTable() { return Parsed<StageData>(); }
const TableOf<Turns>& TableDataClassCode::TurnsTable() { return Parsed<Turns>(); }
const TableOf<UnitData>& TableDataClassCode::UnitDataTable() { return Parsed<UnitData>(); }
const TableOf<WaveData>& TableDataClassCode::WaveDataTable() { return Parsed<WaveData>(); }
const TableOf<EndlessWave>& TableDataClassCode::EndlessWaveTable() { return Parsed<EndlessWave>(); }

}  // namespace riftguard
