// How long closing the sound output holds up quitting: the mixer is opened,
// then closed, as the windowed game does on its way out; and how soon the
// player sees the window go when the whole platform closes.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "engine/backends/sdl/MixerAudioDevice.h"
#include "engine/backends/sdl/SdlPlatform.h"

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

using Clock = std::chrono::steady_clock;

int NoteHidden(void* hiddenAt, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN)
    *static_cast<Clock::time_point*>(hiddenAt) = Clock::now();
  return 0;
}

// Closing the windowed platform with its sound open, as quitting does. The
// benchmark's time is the whole close; window_gone_ms is how long the window
// stayed on screen of it, which is the wait a player can see.
void BM_QuitWindowGone(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  double goneMs = 0.0;
  bool sawEveryHide = true;
  for (auto _ : state) {
    state.PauseTiming();
    engine::SdlConfig config;
    config.vsync = false;
    std::string error;
    std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Open(config, &error);
    if (!platform) {
      state.SkipWithError(error.c_str());
      return;
    }
    Clock::time_point hiddenAt{};
    SDL_AddEventWatch(NoteHidden, &hiddenAt);
    state.ResumeTiming();
    const Clock::time_point closing = Clock::now();
    platform.reset();
    state.PauseTiming();
    SDL_DelEventWatch(NoteHidden, &hiddenAt);
    if (hiddenAt == Clock::time_point{}) sawEveryHide = false;
    goneMs += std::chrono::duration<double, std::milli>(hiddenAt - closing).count();
    state.ResumeTiming();
  }
  if (!sawEveryHide) state.SkipWithError("the window never reported hiding");
  state.counters["window_gone_ms"] = goneMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuitWindowGone)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
