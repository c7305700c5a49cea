#pragma once
#include <functional>
#include <optional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/app/Platform.h"
#include "engine/core/audio/IHaptics.h"
#include "engine/core/time/Clock.h"
#include "engine/backends/sdl/SdlSvgRasterizer.h"

namespace engine {

class FileSystem;
class FontLibrary;
class ResourceStore;
struct FramePixels;

// Where the window is and how big, as the player left it.
struct WindowState {
  int x = 0, y = 0;  // top left, in screen points
  int width = 1280, height = 720;  // the windowed size, kept while fullscreen
  bool fullscreen = false;
  bool operator==(const WindowState&) const = default;
};

struct SdlConfig {
  std::string title = "Riftguard";
  int width = 1280;  // window size in points
  int height = 720;
  // Below this the HUD's texts stop reading; a smaller size is raised to it.
  int minWidth = 960;
  int minHeight = 540;
  bool vsync = true;
  int frameCap = 60;  // frames per second without vsync; 0 runs free
  std::string language = "cn";  // "cn", "en", "tc" or "jp": which CJK face leads
  // Above 0: every frame lasts exactly this long, as headless, so a recorded
  // game can be replayed frame for frame; the frame cap still paces it.
  double fixedFrameSeconds = 0.0;
};

// A desktop window through SDL2: the renderer draws the frames (software
// under SDL_VIDEODRIVER=offscreen), SDL2_ttf the text, SDL2_mixer the sound.
class SdlPlatform final : public IPlatform {
 public:
  // Null, with a one-line reason in `error`, when SDL cannot open a display
  // or a window. Sound that cannot be opened is not an error: the platform
  // then plays silently (logged once) and clips still have their lengths.
  static std::unique_ptr<SdlPlatform> Open(const SdlConfig& config, std::string* error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Where textures and asset fonts come from; call once the application
  // exists (its Resources() and Files()). Until then textures draw as their
  // colour and every font is the system chain.
  void SetResources(ResourceStore* resources, const FileSystem* files);

  // From now on each presented frame is kept, so SaveScreenshot can write
  // the last one whenever it is called. If SaveScreenshot never runs, the
  // last frame is written to `pngPath` when the platform closes.
  void RequestScreenshot(std::string pngPath);

  IClock& Clock() override { return m_fixedClock ? static_cast<IClock&>(*m_fixedClock) : m_clock; }
  // Sees every event handed to the game, with the frame it came in (the
  // first frame is 1): recordings.
  using EventTap = std::function<void(std::uint64_t frame, const PlatformEvent& event)>;
  void SetEventTap(EventTap tap) { m_eventTap = std::move(tap); }
  void PollEvents(std::vector<PlatformEvent>& out) override;
  glm::vec2 ScreenSize() const override;
  void Present(const FrameDrawData& frame) override;
  // The kept frame when one was requested, else whatever the renderer holds
  // now (reliable with the software renderer only).
  bool SaveScreenshot(const std::string& pngPath) override;
  void EndFrame() override;

  IAudioDevice& AudioDevice() override { return *m_audio; }
  ITextMetrics& TextMetrics() override;
  IHaptics& Haptics() override { return m_haptics; }
  ISvgRasterizer* SvgRasterizer() override { return &m_svg; }

  // F11 and Alt+Enter toggle this themselves; those keys do not reach the game.
  void SetFullscreen(bool fullscreen) override;
  bool IsFullscreen() const override;
  bool OpenUrl(const std::string& url) override;
  WindowState CurrentWindowState() const;
  // Puts the window back where a saved state says (its size raised to the minimum).
  void ApplyWindowState(const WindowState& state);
  // The end of a windowed run, once everything is saved: the window goes at
  // once and the process ends without closing the sound, which would wait
  // for SDL to drain two buffers (some 50 ms) that nobody hears; the system
  // closes the device with the process.
  [[noreturn]] void EndProcess(int code);

  // --- For tests and tools ---
  const FramePixels* LastCapture() const;
  FontLibrary& Fonts();
  bool SoftwareRendering() const { return m_software; }
  bool VsyncActive() const { return m_vsync; }
  bool PlaysSound() const { return m_playsSound; }
  std::size_t GlyphsRasterised() const;

 private:
  struct Video;  // window, renderer and everything drawn with them
  SdlPlatform(const SdlConfig& config, std::unique_ptr<Video> video);
  void PollSdlEvents(std::vector<PlatformEvent>& out);

  std::unique_ptr<Video> m_video;
  SystemClock m_clock;
  std::optional<FixedStepClock> m_fixedClock;
  EventTap m_eventTap;
  std::uint64_t m_polls = 0;
  std::unique_ptr<IAudioDevice> m_audio;
  NullHaptics m_haptics;
  SdlSvgRasterizer m_svg;
  int m_frameCap;
  bool m_software = false;
  bool m_vsync = false;
  bool m_offscreen = false;
  bool m_playsSound = false;
  std::uint64_t m_nextFrameTicks = 0;  // performance counter
  std::optional<std::string> m_screenshotPath;
  bool m_screenshotSaved = false;
  WindowState m_windowed;  // the last windowed place and size
};

// The windowed platform for the program; see SdlPlatform::Open.
std::unique_ptr<IPlatform> CreateSdlPlatform(const SdlConfig& config, std::string* error);

}  // namespace engine
