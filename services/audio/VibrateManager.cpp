/*
 * Lets haptic impacts through only while a switch, read from the preferences at creation, is on.
 * The haptics service is looked up at each use and skipped when the world has none.
 */
#include "services/audio/VibrateManager.h"

#include "engine/core/audio/IHaptics.h"
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/object/World.h"
#include "base/GameHost.h"

namespace riftguard {

void VibrateManager::OnCreate() {
  Instance = this;
  const engine::PreferenceStore& preferences = GameHost::Preferences();
  // Read only here; later changes arrive through SetShock.
  m_shock = !preferences.HasKey(kVibrateKey) || preferences.GetInt(kVibrateKey) > 0;
  Init();
}

void VibrateManager::OnDestroy() {
  OnRelease();
  // Leaves the pointer alone if another instance has since replaced this one.
  if (Instance == this) Instance = nullptr;
}

engine::IHaptics* VibrateManager::Haptics() const { return GetWorld().Service<engine::IHaptics>(); }

void VibrateManager::Init() {
  if (engine::IHaptics* haptics = Haptics()) haptics->Init();
}

void VibrateManager::OnRelease() {
  if (engine::IHaptics* haptics = Haptics()) haptics->Release();
}

void VibrateManager::Virate() {
  if (!m_shock) return;
  if (engine::IHaptics* haptics = Haptics()) haptics->ImpactMedium();
}

}  // namespace riftguard
