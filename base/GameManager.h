#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "base/DLog.h"
#include "base/LanguageType.h"
#include "base/Multicast.h"
#include "engine/core/object/Component.h"

namespace riftguard {

enum class SceneType : std::int32_t { Loading = 0, Main = 1, Battle = 2 };

// The shell on the module root: the settings every floor reads (language,
// log level, debug and save switches), the stage chosen for the next
// battle, which kind of scene is current and the one-shot reward callbacks.
// What the shell does with the tables, the save, the sound and the views
// (load, reset, save, the global pop-ups, touch feedback) is the app's
// ShellLifecycle beside it on the module root.
class GameManager : public engine::Component {
 public:
  static inline GameManager* Instance = nullptr;
  static inline Multicast<> OnSceneChanged;
  // One-shot reward callbacks, set just before the reward video is asked for.
  static inline std::function<void()> OnGameVictoryEvent;
  static inline std::function<void()> OnSelectedRogueLikeEvent;

  LanguageType languageType = LanguageType::CN;
  LogLevel logLevel = LogLevel::Test;
  bool isDebugModel = false;
  bool isSaveData = false;
  bool isClearData = false;
  std::int32_t curSelectedLevel = 1;
  // The battle speed the player last chose (1 or 2), kept while the game runs.
  float chosenTimeSpeed = 1.f;
  bool curSelectedEndless = false;  // the next battle is the endless rift, not a stage

  SceneType GetSceneType() const { return sceneType; }
  void SetSceneType(SceneType value);

  // The save is open and may be read and written.
  bool StoreReady() const { return m_storeReady; }
  void SetStoreReady() { m_storeReady = true; }
  // The toast's text when the save could not be written.
  static constexpr std::int32_t kSaveFailedLangID = 940;
  // The page's toast where the browser keeps no files at all.
  static constexpr std::int32_t kStorageBlockedLangID = 942;

  // The global pop-ups, made once the first scene past loading is reached.
  engine::Handle<engine::GameObject> adView;
  engine::Handle<engine::GameObject> tipsView;
  static constexpr int kDebugGold = 1000;
  // Clicks given (sound and vibration) for presses on live widgets.
  int TouchFeedbackCount() const { return m_touchFeedbackCount; }
  void CountTouchFeedback() { ++m_touchFeedbackCount; }

 public:
  bool UsesUpdate() const override { return false; }
  bool UsesLateUpdate() const override { return false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  SceneType sceneType = SceneType::Loading;
  bool m_storeReady = false;
  int m_touchFeedbackCount = 0;
};

}  // namespace riftguard
