/*
 * Publishes the living shell as Instance and announces changes of scene type.
 */
#include "base/GameManager.h"

namespace riftguard {

void GameManager::SetSceneType(SceneType value) {
  if (value == sceneType) return;
  // Stored before the callbacks run, so they already read the new type.
  sceneType = value;
  OnSceneChanged.Invoke();
}

void GameManager::OnCreate() { Instance = this; }

void GameManager::OnDestroy() {
  // A later shell may have taken Instance over; it must keep it.
  if (Instance == this) Instance = nullptr;
}

}  // namespace riftguard
