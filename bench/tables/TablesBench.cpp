/*
 * Measures table parsing, start-up access and key lookup on generated tab-separated texts.
 * MakeTexts writes the tables as headers plus rows, and Texts keeps that map for all three
 * benchmarks. The parse benchmark feeds it straight to ParseTable with local tables; the other two
 * hand it to the static TableDataClassCode, read through its table getters and call Reset when
 * their loop ends. Table names link the parts: MakeTexts must fill the keys that the record types
 * carry as kTableName.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <tuple>

#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

// Synthetic tables of about the size the shipped game carries: 100 skills
// with 10 levels each, 100 stages of 20 waves, 2000 texts.
std::string Header() { return "Column\tColumn\nint\tstring\ncomment\n"; }

// Puts tabs between cells, none after the last, and ends with a newline: "1" and "2" give 1, tab,
// 2, newline. The flag, unlike a test for an empty line, keeps the tab when the first cell is
// empty.
std::string Join(std::initializer_list<std::string> cells) {
  std::string line;
  bool first = true;
  for (const std::string& cell : cells) {
    if (!first) line += '\t';
    line += cell;
    first = false;
  }
  return line + "\n";
}

std::string S(long value) { return std::to_string(value); }

TableDataClassCode::TextMap MakeTexts() {
  TableDataClassCode::TextMap texts;
  // Headers go in first because the loops below only append; a row key missing from tableName
  // would begin without its header lines.
  for (const std::string_view name : TableDataClassCode::tableName) texts[std::string(name)] = Header();
  for (int buff = 1; buff <= 50; ++buff)
    for (int level = 1; level <= 10; ++level)
      texts["BuffData"] += Join({S(buff), S(level), S(level * 5), "2.5", "30", "Buff_" + S(buff)});
  for (int pool = 1; pool <= 10; ++pool)
    texts["DrawPool"] += Join({S(pool), "1001;1002;1003", "1004;1005", "1006;1007", "1008", "60,30,8,2", "2001;2002",
                               "2003", "2004", "2005", "70,20,8,2"});
  for (int id = 1; id <= 2000; ++id)
    texts["GLocalization"] +=
        Join({S(id), "第{0}波的说明文字", "Description of wave {0}", "第{0}波的說明文字", "ウェーブ{0}の説明"});
  for (int guide = 1; guide <= 20; ++guide)
    for (int step = 1; step <= 10; ++step)
      texts["Guide"] +=
          Join({S(guide), S(step), "MainUI", "2", "5;1001", "BtnStart", "1", "0", "301", "1", "1", "401"});
  for (int hero = 1; hero <= 5; ++hero)
    texts["HeroData"] += Join({S(hero), "0", "1", "0.6", "1001;1002;1003;1004", "1000", "1050", "1060",
                               "Hero_" + S(hero), "head_" + S(hero), S(200 + hero)});
  for (int hero = 1; hero <= 5; ++hero)
    for (int level = 1; level <= 100; ++level)
      texts["HeroLevel"] += Join(
          {S(hero), S(level), S(500 + level * 20), "100", "5", "3", "100", "10", S(40 + level), "2.5", "3", "6.5"});
  for (int rank = 0; rank < 4; ++rank)
    for (int level = 1; level <= 100; ++level)
      texts["HeroRank"] += Join({S(rank), S(level), "1", "100", S(level * 100)});
  for (int skill = 2001; skill <= 2050; ++skill)
    for (int level = 1; level <= 5; ++level)
      texts["RoguelikeLevel"] +=
          Join({S(skill), S(level), "1|90,4", "150", "2.5", "8", "10;20;0.5", "10;20", "3,1|7,2", S(level * 10)});
  // The cell before the icon name is empty, so the parser also meets two tabs in a row.
  for (int skill = 1001; skill <= 1100; ++skill)
    texts["SkillData"] +=
        Join({S(skill), "1", "0", "2", S(skill), S(skill + 1000), "20", "1", "4.5", "10", "5", "0", "",
              "icon_" + S(skill), "attack", "root;Fire_" + S(skill) + ";0.1", "Point;0.2", "Ball;0.3", "Hit;0.5"});
  for (int skill = 1001; skill <= 1100; ++skill)
    for (int level = 1; level <= 10; ++level)
      texts["SkillLevel"] +=
          Join({S(skill), S(level), "0|3.5", S(100 + level * 10), "1.5", "6", "5;10;15", "5;10", "15", "3,1|7,2"});
  for (int rank = 0; rank < 4; ++rank)
    for (int level = 1; level <= 30; ++level)
      texts["SkillRank"] += Join({S(rank), S(level), "1", "30", S(level * 2), S(level * 150)});
  for (int stage = 1; stage <= 100; ++stage)
    texts["StageData"] += Join({S(stage), "1.25", "3000", "5", "200", S(stage % 2), "30", "60", "600"});
  // The second and third cells form ranges that join without a gap: turn 1 gives 1 and 10, turn 2
  // gives 11 and 20.
  for (int turn = 1; turn <= 10; ++turn)
    texts["Turns"] += Join({S(turn), S(turn * 10 - 9), S(turn * 10), S(turn), "70", "30", "5", "10"});
  for (int unit = 1; unit <= 200; ++unit)
    texts["UnitData"] +=
        Join({S(unit), "1", "0.5", "3001;3002", "200", "15", "1.5", "2", "4.5", "10", "3", "50", "Monster_" + S(unit)});
  for (int stage = 1; stage <= 100; ++stage)
    for (int wave = 1; wave <= 20; ++wave)
      texts["WaveData"] +=
          Join({S(stage), S(wave), "30", "1;2;3;4", "12", "100", "1", "0;1;2;3", "50", "20", "10", "2"});
  return texts;
}

// Built on the first call and then reused, so the references handed out stay valid until the
// program exits.
const TableDataClassCode::TextMap& Texts() {
  static const TableDataClassCode::TextMap texts = MakeTexts();
  return texts;
}

std::size_t TotalBytes() {
  std::size_t bytes = 0;
  for (const auto& [name, text] : Texts()) bytes += text.size();
  return bytes;
}

// Parsing alone: every table from its text into fresh records.
template <class... Record>
void ParseEach(const TableDataClassCode::TextMap& texts) {
  // The tables are local, so each call starts from empty ones and their destruction counts in the
  // timing. The fold parses them in the listed order. Each record's kTableName must be a key of
  // texts, as the find result is dereferenced directly, and a record listed twice would not
  // compile, as std::get needs a unique type.
  std::tuple<TableOf<Record>...> tables;
  (ParseTable<Record>(texts.find(Record::kTableName)->second, std::get<TableOf<Record>>(tables)), ...);
  benchmark::DoNotOptimize(tables);
}

void BM_ParseAllTables(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state) {
    ParseEach<BuffData, DrawPool, GLocalization, Guide, HeroData, HeroLevel, HeroRank, RoguelikeSkillLevel, SkillData,
              SkillLevel, SkillRank, StageData, Turns, UnitData, WaveData>(texts);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ParseAllTables)->Unit(benchmark::kMillisecond);

// Start-up as the game does it: hand over the texts, then first access of
// every table.
void BM_InitAndFirstAccessOfEveryTable(benchmark::State& state) {
  for (auto _ : state) {
    TableDataClassCode::InitTablesDataFromTexts(Texts());
    // Count is called on each of the fifteen record tables and the sum is kept alive below, so no
    // access can be optimized away.
    std::size_t records = TableDataClassCode::BuffDataTable().Count() + TableDataClassCode::DrawPoolTable().Count() +
                          TableDataClassCode::GLocalizationTable().Count() + TableDataClassCode::GuideTable().Count() +
                          TableDataClassCode::HeroDataTable().Count() + TableDataClassCode::HeroLevelTable().Count() +
                          TableDataClassCode::HeroRankTable().Count() +
                          TableDataClassCode::RoguelikeSkillLevelTable().Count() +
                          TableDataClassCode::SkillDataTable().Count() + TableDataClassCode::SkillLevelTable().Count() +
                          TableDataClassCode::SkillRankTable().Count() + TableDataClassCode::StageDataTable().Count() +
                          TableDataClassCode::TurnsTable().Count() + TableDataClassCode::UnitDataTable().Count() +
                          TableDataClassCode::WaveDataTable().Count();
    benchmark::DoNotOptimize(records);
    state.counters["records"] = static_cast<double>(records);
  }
  TableDataClassCode::Reset();
}
BENCHMARK(BM_InitAndFirstAccessOfEveryTable)->Unit(benchmark::kMillisecond);

// A battle's lookups of skill levels by a key built from numbers.
void BM_SkillLevelLookup(benchmark::State& state) {
  TableDataClassCode::InitTablesDataFromTexts(Texts());
  // Fetched before the loop, so getting the table is not timed with the lookups.
  const auto& levels = TableDataClassCode::SkillLevelTable();
  int skill = 1001;
  for (auto _ : state) {
    // The level part stays within the 1 to 10 that MakeTexts writes, so the key names an existing
    // row: skill 1009 asks for level 10, skill 1010 for level 1.
    benchmark::DoNotOptimize(levels.Find(TableKey(skill, 1 + skill % 10)));
    skill = skill == 1100 ? 1001 : skill + 1;
  }
  TableDataClassCode::Reset();
}
BENCHMARK(BM_SkillLevelLookup);

}  // namespace
}  // namespace riftguard
