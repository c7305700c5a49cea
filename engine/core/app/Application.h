#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app/Platform.h"
#include "engine/core/audio/AudioSystem.h"
#include "engine/core/files/FileSystem.h"
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/PhysicsScene.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/RenderSystem.h"
#include "engine/core/resources/ResourceStore.h"
#include "engine/core/ui/CanvasSystem.h"
#include "engine/core/ui/EventSystem.h"

namespace engine {

struct ApplicationConfig {
  std::string dataDirectory;  // empty: the per-user data folder
  std::string assetRoot;
  // False: frames build no drawing at all (batch simulation, where nobody
  // looks and every millisecond counts).
  bool draw = true;
};

// Owns the engine's services over one platform and runs the frame loop.
class Application {
 public:
  Application(IPlatform& platform, const ApplicationConfig& config);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  World& GetWorld() { return *m_world; }
  IPlatform& Platform() { return *m_platform; }
  FileSystem& Files() { return m_files; }
  PreferenceStore& Preferences() { return *m_preferences; }
  ResourceStore& Resources() { return *m_resources; }
  Input& GetInput() { return m_input; }
  EventSystem& Events() { return m_events; }
  RenderSystem& Rendering() { return m_rendering; }
  PhysicsScene& Physics() { return m_physics; }
  AudioSystem& Audio() { return *m_audio; }
  const FrameDrawData& LastFrame() const { return m_frame; }

  // One frame: platform events, input, UI dispatch, starts, updates,
  // routines and resource callbacks, late updates, drawing, end-of-frame
  // routines, deferred destroys, scene switch.
  void RunFrame();
  // Runs frames until a quit is requested (or `maxFrames` have run), then
  // takes the quit path. Returns the process exit code.
  int Run(std::optional<std::int64_t> maxFrames = std::nullopt);
  void RequestQuit() { m_quitRequested = true; }
  bool QuitRequested() const { return m_quitRequested; }
  // Polled every frame; lets the program turn signals into a normal quit.
  void SetExternalQuitCheck(std::function<bool()> check) { m_externalQuit = std::move(check); }
  // The quit path: quitting hooks, preferences saved, every object
  // destroyed. Runs once; the destructor calls it too.
  void Shutdown();

 private:
  void HandleApplicationEvents(const std::vector<PlatformEvent>& events);

  IPlatform* m_platform;
  bool m_draw = true;
  FileSystem m_files;
  std::unique_ptr<PreferenceStore> m_preferences;
  std::unique_ptr<World> m_world;
  std::unique_ptr<ResourceStore> m_resources;
  std::unique_ptr<AudioSystem> m_audio;
  Input m_input;
  EventSystem m_events;
  CanvasSystem m_canvases;
  RenderSystem m_rendering;
  PhysicsScene m_physics;
  FrameDrawData m_frame;
  std::vector<PlatformEvent> m_pendingEvents;
  std::function<bool()> m_externalQuit;
  bool m_quitRequested = false;
  bool m_shutDown = false;
};

}  // namespace engine
