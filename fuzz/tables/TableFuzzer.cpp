// Feeds arbitrary text to the table parser as every record type, to the
// multi-value cell readers and to the animation timing document reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Config.h"
#include "base/DLog.h"
#include "data/tables/AnimDataClass.h"
#include "data/tables/CellLists.h"
#include "data/tables/TableDataClassCode.h"

namespace {

using namespace riftguard;

template <class Record>
void ParseAs(std::string_view text) {
  TableOf<Record> table;
  ParseTable<Record>(text, table);
}

template <class... Record>
void ParseAsEach(std::string_view text) {
  (ParseAs<Record>(text), ...);
}

void ReadCells(std::string_view text) {
  static_cast<void>(Config::SetIntValue(text));
  static_cast<void>(Config::SetFloatValue(text));
  static_cast<void>(ParseIntList(text));
  static_cast<void>(ParseFloatList(text, ','));
  static_cast<void>(ParseBuffList(text));
  static_cast<void>(ParseAttackRange(text));
  static_cast<void>(ParseEffectCell(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    DLog::SetSink([](LogLevel, const std::string&) {});  // data errors are expected here
    return true;
  }();
  static_cast<void>(quiet);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ParseAsEach<BuffData, DrawPool, GLocalization, Guide, HeroData, HeroLevel, HeroRank, RoguelikeSkillLevel, SkillData,
              SkillLevel, SkillRank, StageData, Turns, UnitData, WaveData>(text);
  ReadCells(text);
  static_cast<void>(AnimDataClass::FromJson(text));
  return 0;
}
