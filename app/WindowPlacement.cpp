/*
 * Keeps the window's position, size and fullscreen state as five integer preferences and reads
 * them back.
 */
#include "app/WindowPlacement.h"

#include "engine/core/files/PreferenceStore.h"

namespace riftguard {
namespace {

// These names are the stored format: after a rename, values saved earlier are no longer found.
constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
constexpr const char* kFullscreen = "window_fullscreen";

}  // namespace

std::optional<engine::WindowState> LoadWindowState(const engine::PreferenceStore& preferences) {
  // Only the size decides whether a state was saved; the position is read without a test.
  if (!preferences.HasKey(kWidth) || !preferences.HasKey(kHeight)) return std::nullopt;
  engine::WindowState state;
  state.x = preferences.GetInt(kX);
  state.y = preferences.GetInt(kY);
  state.width = preferences.GetInt(kWidth);
  state.height = preferences.GetInt(kHeight);
  // Stored as 1 or 0, but other non-zero values also count as fullscreen.
  state.fullscreen = preferences.GetInt(kFullscreen) != 0;
  // A size that makes no window is no saved state.
  if (state.width <= 0 || state.height <= 0) return std::nullopt;
  return state;
}

void SaveWindowState(engine::PreferenceStore& preferences, const engine::WindowState& state) {
  preferences.SetInt(kX, state.x);
  preferences.SetInt(kY, state.y);
  preferences.SetInt(kWidth, state.width);
  preferences.SetInt(kHeight, state.height);
  preferences.SetInt(kFullscreen, state.fullscreen ? 1 : 0);
  // Called once, after all five values are set.
  preferences.Save();
}

}  // namespace riftguard
