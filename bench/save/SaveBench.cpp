/*
 * Times how a player save turns into text and back, first in memory and then through the store on
 * disk. RealisticSave builds the data behind all four benchmarks. The two store benchmarks use
 * StoreOnDisk, which writes that data as a file and loads it into the PlayerDataClass singleton
 * before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

// A player well into the game: 100 skills, 20 gold mines, a few heroes.
PlayerData RealisticSave() {
  std::string error;
  // Fields not set below keep what the default text gives them; that text must parse, as the
  // result is dereferenced at once.
  PlayerData data = *ParseSaveText(kDefaultPlayerDataText, error);
  data.gold = 987'654;
  data.chapter = 21;
  for (int i = 0; i < 5; ++i) data.heros.push_back({2 + i, 30 + i, 4, 1002, "1001;1013;1007;1020;1031"});
  data.skills.clear();
  // Ids run from 1001 to 1100 and the second value cycles through 1 to 40: i = 39 gives 40, i = 40
  // gives 1 again.
  for (int i = 0; i < 100; ++i) data.skills.push_back({1001 + i, 1 + i % 40, i * 3});
  data.goldmines.clear();
  for (int i = 0; i < 20; ++i) data.goldmines.push_back({1 + i, "2025/01/01 12:34:56"});
  return data;
}

void BM_ParseSaveText(benchmark::State& state) {
  const std::string text = ToSaveText(RealisticSave());
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(ParseSaveText(text, error));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSaveText);

void BM_ToSaveText(benchmark::State& state) {
  const PlayerData data = RealisticSave();
  for (auto _ : state) benchmark::DoNotOptimize(ToSaveText(data));
}
BENCHMARK(BM_ToSaveText);

// The whole load and write through the store, on a real data folder.
class StoreOnDisk {
 public:
  StoreOnDisk() {
    DLog::SetSink([](LogLevel, const std::string&) {});
    // The temporary stream closes at the end of this statement, so the file is complete before
    // InitData runs.
    std::ofstream(m_app.DataDir() / "PLAYER_DATA.txt", std::ios::binary) << ToSaveText(RealisticSave());
    store.settings = {};
    store.InitData();
  }
  ~StoreOnDisk() { DLog::SetSink(nullptr); }
  PlayerDataClass& store = PlayerDataClass::Singleton();

 private:
  testing::HeadlessApp m_app{"assets", "bench-save"};
};

void BM_InitData(benchmark::State& state) {
  StoreOnDisk disk;
  for (auto _ : state) disk.store.InitData();
}
BENCHMARK(BM_InitData)->Unit(benchmark::kMicrosecond);

// Every save differs from the last, so the backup is written too.
void BM_SaveData(benchmark::State& state) {
  StoreOnDisk disk;
  std::int32_t gold = 0;
  for (auto _ : state) {
    PlayerDataClass::SetValueByKey(S::gold, ++gold);
    benchmark::DoNotOptimize(disk.store.SaveData());
  }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace riftguard
