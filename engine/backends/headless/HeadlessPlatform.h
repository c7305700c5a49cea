#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/app/Platform.h"
#include "engine/core/audio/IHaptics.h"
#include "engine/core/audio/NullAudioDevice.h"
#include "engine/core/input/InputScript.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/text/HeadlessTextMetrics.h"
#include "engine/core/time/Clock.h"

namespace engine {

struct HeadlessConfig {
  double frameSeconds = 1.0 / 60.0;
  // Calendar time of the first frame; unset: the real time at start-up.
  // Tests fix it to make dates reproducible.
  std::optional<std::int64_t> startUnixSeconds;
  glm::vec2 screenSize{1280.f, 720.f};
};

// No window, no sound device: every frame lasts exactly the configured step,
// input comes from a script, and the last frame's draw data is kept so tests
// can inspect what would have been drawn.
class HeadlessPlatform final : public IPlatform {
 public:
  explicit HeadlessPlatform(const HeadlessConfig& config = {});

  void SetScript(InputScript script) { m_script = std::move(script); }
  InputScript& Script() { return m_script; }
  // Delivered with the next frame's events (focus changes, quit requests).
  void Push(PlatformEvent event) { m_pushed.push_back(std::move(event)); }

  IClock& Clock() override { return m_clock; }
  void PollEvents(std::vector<PlatformEvent>& out) override;
  glm::vec2 ScreenSize() const override { return m_screenSize; }
  void SetScreenSize(glm::vec2 size);
  void Present(const FrameDrawData& frame) override;
  // The frame the application presented last, read in place: it holds until
  // the application's next frame (or its end), which is when tests look.
  const FrameDrawData& LastPresented() const { return m_lastFrame ? *m_lastFrame : m_noFrame; }
  std::uint64_t PresentedFrames() const { return m_presented; }

  IAudioDevice& AudioDevice() override { return m_audio; }
  ITextMetrics& TextMetrics() override { return m_metrics; }
  IHaptics& Haptics() override { return m_haptics; }

  // Nothing opens; the addresses are kept for tests.
  bool OpenUrl(const std::string& url) override {
    m_openedUrls.push_back(url);
    return true;
  }
  const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
  // A pretend window state, for tests.
  void SetFullscreen(bool fullscreen) override { m_fullscreen = fullscreen; }
  bool IsFullscreen() const override { return m_fullscreen; }

 private:
  std::vector<std::string> m_openedUrls;
  bool m_fullscreen = false;
  FixedStepClock m_clock;
  glm::vec2 m_screenSize;
  InputScript m_script;
  std::vector<PlatformEvent> m_pushed;
  std::uint64_t m_polls = 0;
  std::uint64_t m_presented = 0;
  const FrameDrawData* m_lastFrame = nullptr;
  FrameDrawData m_noFrame;
  NullAudioDevice m_audio;
  HeadlessTextMetrics m_metrics;
  NullHaptics m_haptics;
};

}  // namespace engine
