#pragma once
#include <optional>

#include "engine/backends/sdl/SdlPlatform.h"

namespace engine {
class PreferenceStore;
}

namespace riftguard {

// The window as the player last left it, kept in the preferences.
std::optional<engine::WindowState> LoadWindowState(const engine::PreferenceStore& preferences);
void SaveWindowState(engine::PreferenceStore& preferences, const engine::WindowState& state);

}  // namespace riftguard
