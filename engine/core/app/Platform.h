#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/input/PlatformEvent.h"

namespace engine {

class IAudioDevice;
class IClock;
class IHaptics;
class ISvgRasterizer;
class ITextMetrics;
struct FrameDrawData;

// Everything the engine needs from the machine it runs on. The SDL backend
// gives a window, real input, fonts and sound; the headless backend gives a
// fixed frame time, scripted input and silence.
class IPlatform {
 public:
  virtual ~IPlatform() = default;

  virtual IClock& Clock() = 0;
  // Appends the events that arrived since the last call.
  virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
  // Drawable size in pixels.
  virtual glm::vec2 ScreenSize() const = 0;
  virtual void Present(const FrameDrawData& frame) = 0;
  // Writes the last presented frame as a PNG; false when the backend cannot.
  virtual bool SaveScreenshot(const std::string& /*pngPath*/) { return false; }
  // Waits as needed to keep the frame rate (vsync or a cap).
  virtual void EndFrame() {}

  // Opens a web address in the system's browser; false when there is none.
  virtual bool OpenUrl(const std::string& /*url*/) { return false; }
  // A window that can fill the screen; without one nothing changes.
  virtual void SetFullscreen(bool /*fullscreen*/) {}
  virtual bool IsFullscreen() const { return false; }

  virtual IAudioDevice& AudioDevice() = 0;
  virtual ITextMetrics& TextMetrics() = 0;
  virtual IHaptics& Haptics() = 0;
  // Draws vector icons into pixels; null where nothing is drawn (headless).
  virtual ISvgRasterizer* SvgRasterizer() { return nullptr; }
};

}  // namespace engine
