#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/tables/BuffData.h"
#include "data/tables/DrawPool.h"
#include "data/tables/EndlessWave.h"
#include "data/tables/GLocalization.h"
#include "data/tables/Guide.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevel.h"
#include "data/tables/HeroRank.h"
#include "data/tables/RoguelikeSkillLevel.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillLevel.h"
#include "data/tables/SkillRank.h"
#include "data/tables/StageData.h"
#include "data/tables/Table.h"
#include "data/tables/TableParser.h"
#include "data/tables/Turns.h"
#include "data/tables/UnitData.h"
#include "data/tables/WaveData.h"

namespace riftguard {

// The game's data tables. Start-up reads every table's text once; a table
// is parsed the first time it is asked for and then stays unchanged. Main
// thread only; records are shared and read-only.
class TableDataClassCode {
 public:
  TableDataClassCode() = delete;

  using TextMap = std::map<std::string, std::string, std::less<>>;

  // The table names in load order; each is read from "Tables/" + name.
  static constexpr std::array<std::string_view, 16> tableName = {
      "BuffData",  "DrawPool",   "GLocalization", "Guide",     "HeroData", "HeroLevel", "HeroRank", "RoguelikeLevel",
      "SkillData", "SkillLevel", "SkillRank",     "StageData", "Turns",    "UnitData",  "WaveData", "EndlessWave"};

  // Reads the text of every table through the resource loader, which logs
  // a missing one; that table stays empty. Any table parsed before is dropped.
  static void InitTablesData();
  // The same from texts by table name (tests and tools).
  static void InitTablesDataFromTexts(TextMap texts);
  // Back to the state before start-up: no texts, no records.
  static void Reset();

  static const TextMap& AllTablesData();

  static const TableOf<BuffData>& BuffDataTable();
  static const TableOf<DrawPool>& DrawPoolTable();
  static const TableOf<GLocalization>& GLocalizationTable();
  static const TableOf<Guide>& GuideTable();
  static const TableOf<HeroData>& HeroDataTable();
  static const TableOf<HeroLevel>& HeroLevelTable();
  static const TableOf<HeroRank>& HeroRankTable();
  static const TableOf<RoguelikeSkillLevel>& RoguelikeSkillLevelTable();
  static const TableOf<SkillData>& SkillDataTable();
  static const TableOf<SkillLevel>& SkillLevelTable();
  static const TableOf<SkillRank>& SkillRankTable();
  static const TableOf<StageData>& StageDataTable();
  static const TableOf<Turns>& TurnsTable();
  static const TableOf<UnitData>& UnitDataTable();
  static const TableOf<WaveData>& WaveDataTable();
  static const TableOf<EndlessWave>& EndlessWaveTable();
};

}  // namespace riftguard
