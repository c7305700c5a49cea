#include <benchmark/benchmark.h>

#include "services/audio/GameMusic.h"
#include "services/audio/GameSounds.h"
#include "engine/core/synth/Song.h"

namespace {

// Each track is synthesised when it is first played; that should stay well
// under a few frames (about 50 ms).
template <engine::Song (*Make)()>
void BM_RenderTrack(benchmark::State& state) {
  const engine::Song song = Make();
  for (auto _ : state) benchmark::DoNotOptimize(engine::RenderSong(song, riftguard::kMusicSampleRate));
}
BENCHMARK(BM_RenderTrack<riftguard::MainTheme>)->Name("RenderMainTheme")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderTrack<riftguard::BattleTheme>)->Name("RenderBattleTheme")->Unit(benchmark::kMillisecond);

}  // namespace
