#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object/Component.h"
#include "base/LanguageType.h"
#include "base/DLog.h"
#include "base/Multicast.h"

namespace engine {
class Input;
}

namespace riftguard {

enum class SceneType : std::int32_t { Loading = 0, Main = 1, Battle = 2 };

// The application's entry object on the module root: loads every table and
// opens the save when created, applies the daily resets before its first
// frame, and writes the save whenever the application loses focus, pauses
// or quits.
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

  SceneType GetSceneType() const { return sceneType; }
  void SetSceneType(SceneType value);

  // First launch: copies the packaged default save into the data folder
  // (never over an existing file), then opens the store.
  engine::Routine CreatePersistentDataData(std::string fileName);

  bool StoreReady() const { return m_storeReady; }
  // The toast's text when the save could not be written.
  static constexpr std::int32_t kSaveFailedLangID = 940;

  // The global pop-ups, made once the first scene past loading is reached.
  engine::Handle<engine::GameObject> adView;
  engine::Handle<engine::GameObject> tipsView;
  static constexpr int kDebugGold = 1000;
  // Clicks given (sound and vibration) for presses on live widgets.
  int TouchFeedbackCount() const { return m_touchFeedbackCount; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void Update() override;

 private:
  void OpenStore();
  void RunFirstFrameSteps();
  void Save();
  engine::Routine CreateGlobalViews();
  void OnLoadSceneStart();
  void OnLoadSceneComplete();
  void GiveTouchFeedback(const engine::Input& input);

  SceneType sceneType = SceneType::Loading;
  bool m_storeReady = false;
  bool m_started = false;
  bool m_firstFrameDone = false;
  int m_touchFeedbackCount = 0;
  Subscription m_loadStartSubscription, m_loadCompleteSubscription;
};

// Midnight at the start of the next UTC day after `utcNowSeconds`, as a
// date text ("2024/11/19 00:00:00").
std::string NextResetDateText(std::int64_t utcNowSeconds);

}  // namespace riftguard
