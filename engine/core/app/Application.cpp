/*
 * Wires the engine's services to one platform and drives them frame by frame. The constructor
 * publishes the services through the world, so components look them up there. Each frame turns
 * polled events into input, advances the world, then hands one reused draw list to the platform.
 * Quit requests only raise a flag, which the run loop tests between frames.
 */
#include "engine/core/app/Application.h"

#include "engine/core/app/Log.h"
#include "engine/core/audio/IHaptics.h"
#include "engine/core/text/ITextMetrics.h"
#include "engine/core/time/Clock.h"

namespace engine {

Application::Application(IPlatform& platform, const ApplicationConfig& config)
    : m_platform(&platform), m_draw(config.draw) {
  if (!config.dataDirectory.empty()) m_files.SetDataDirectory(config.dataDirectory);
  m_files.SetAssetRoot(config.assetRoot);
  m_preferences = std::make_unique<PreferenceStore>(m_files);
  m_world = std::make_unique<World>(platform.Clock());
  m_world->SetDrawing(m_draw);
  // Takes the address of the world's time, so the world has to be built first.
  m_resources = std::make_unique<ResourceStore>(m_files, &m_world->GetTime());
  m_audio = std::make_unique<AudioSystem>(platform.AudioDevice());
  m_input.SetScreenSize(platform.ScreenSize());

  Services& services = m_world->GetServices();
  services.Set(&m_files);
  services.Set(m_preferences.get());
  services.Set(m_resources.get());
  services.Set(m_audio.get());
  services.Set(&m_input);
  services.Set(&m_events);
  services.Set(&m_canvases);
  services.Set(&m_rendering);
  services.Set(&m_physics);
  services.Set(&platform.TextMetrics());
  services.Set(&platform.Haptics());
}

Application::~Application() { Shutdown(); }

void Application::HandleApplicationEvents(const std::vector<PlatformEvent>& events) {
  for (const PlatformEvent& e : events) {
    switch (e.kind) {
      case PlatformEventKind::FocusLost: m_world->BroadcastFocus(false); break;
      case PlatformEventKind::FocusGained: m_world->BroadcastFocus(true); break;
      case PlatformEventKind::Paused: m_world->BroadcastPause(true); break;
      case PlatformEventKind::Resumed: m_world->BroadcastPause(false); break;
      case PlatformEventKind::QuitRequested: m_quitRequested = true; break;
      default: break;
    }
  }
}

void Application::RunFrame() {
  World& world = *m_world;
  world.BeginFrame();

  // PollEvents appends, so without this clear last frame's events would be handled again.
  m_pendingEvents.clear();
  m_platform->PollEvents(m_pendingEvents);
  m_input.SetScreenSize(m_platform->ScreenSize());
  m_input.BeginFrame(m_pendingEvents);
  HandleApplicationEvents(m_pendingEvents);
  if (m_externalQuit && m_externalQuit()) m_quitRequested = true;

  m_events.Process(world, m_input);
  world.RunPendingStarts();
  m_physics.SyncTransforms();
  world.RunUpdates();
  m_resources->Update();
  world.RunRoutines();
  world.RunLateUpdates();

  m_frame.Clear();
  if (m_draw) {
    const glm::vec2 screen = m_platform->ScreenSize();
    m_rendering.Draw(world, m_frame, screen);
    m_canvases.Draw(world, m_frame, screen);
  }
  // Runs even with drawing off; the platform then gets the list as Clear left it.
  m_platform->Present(m_frame);
  m_audio->Advance(world.GetTime().UnscaledDeltaTime());

  world.RunEndOfFrameRoutines();
  world.ProcessDestroys();
  world.RunSceneSwitch();
  m_platform->EndFrame();
}

int Application::Run(std::optional<std::int64_t> maxFrames) {
  std::int64_t frames = 0;
  // With maxFrames 2, frames 0 and 1 run and 2 < 2 ends the loop; 0 runs none but still shuts
  // down.
  while (!m_quitRequested && (!maxFrames || frames < *maxFrames)) {
    RunFrame();
    ++frames;
  }
  Shutdown();
  return 0;
}

void Application::Shutdown() {
  if (m_shutDown) return;
  // Set before the broadcast, so a quit hook that calls Shutdown again returns at once.
  m_shutDown = true;
  m_world->BroadcastQuit();
  // Saved after the quit hooks, so preferences they change are included; a failure is logged and
  // teardown goes on.
  if (!m_preferences->Save()) LogError("the preferences could not be saved");
  // Emptied here because members declared after m_world, such as input and physics, are destroyed
  // before it.
  m_world->Clear();
}

}  // namespace engine
