#pragma once
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/backends/sdl/ScreenCapture.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/render/DrawList.h"

namespace engine::testing {

// SDL picks its drivers when it starts, so these go into the environment
// before any platform opens: no display and no sound card needed.
inline void UseOffscreenDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

inline std::unique_ptr<SdlPlatform> OpenOffscreenPlatform(const SdlConfig& config = {}) {
  UseOffscreenDrivers();
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(config, &error);
  EXPECT_NE(platform, nullptr) << error;
  return platform;
}

// A fresh folder under the system temp dir, removed with the object. The
// process id keeps test processes that CTest runs side by side apart.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name)
      : m_path(std::filesystem::temp_directory_path() /
               ("riftguard-sdl-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline Rgb PixelAt(const FramePixels& pixels, int x, int y) {
  const auto p = pixels.At(x, y);
  return {p[0], p[1], p[2]};
}

// Each channel within `tolerance` of the colour's bytes.
inline bool Near(Rgb pixel, const Color& color, int tolerance = 6) {
  auto close = [tolerance](int have, float want) {
    return std::abs(have - static_cast<int>(want * 255.f + 0.5f)) <= tolerance;
  };
  return close(pixel.r, color.r) && close(pixel.g, color.g) && close(pixel.b, color.b);
}

// Pixels inside the box (x, y from the top left) that differ clearly from
// the background colour.
inline int InkPixels(const FramePixels& pixels, int x0, int y0, int width, int height, const Color& background) {
  int ink = 0;
  for (int y = std::max(y0, 0); y < std::min(y0 + height, pixels.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x0 + width, pixels.width); ++x)
      if (!Near(PixelAt(pixels, x, y), background, 40)) ++ink;
  return ink;
}

// Where the ink is: the smallest box (pixels, from the top left) holding
// every pixel that differs clearly from the background.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive
  int CenterX() const { return (x0 + x1) / 2; }
};

inline std::optional<PixelBox> InkBox(const FramePixels& pixels, const Color& background) {
  std::optional<PixelBox> box;
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      if (Near(PixelAt(pixels, x, y), background, 40)) continue;
      if (!box) box = PixelBox{x, y, x, y};
      box->x0 = std::min(box->x0, x);
      box->x1 = std::max(box->x1, x);
      box->y0 = std::min(box->y0, y);
      box->y1 = std::max(box->y1, y);
    }
  return box;
}

}  // namespace engine::testing
