// How long closing the sound output holds up quitting: the mixer is opened,
// then closed, as the windowed game does on its way out.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/backends/sdl/MixerAudioDevice.h"

namespace {

void BM_AudioClose(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    std::unique_ptr<engine::MixerAudioDevice> device = engine::MixerAudioDevice::Open(&error);
    if (!device) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.ResumeTiming();
    device.reset();
  }
}
BENCHMARK(BM_AudioClose)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
