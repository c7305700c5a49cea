#pragma once
#include <cstdint>
#include <string>

#include "base/Subscription.h"
#include "engine/core/object/Component.h"
#include "engine/core/time/Routine.h"

namespace engine {
class Input;
}

namespace riftguard {

class GameManager;

// What the shell does with the rest of the running game, beside its
// GameManager on the module root: loads every table and opens the save when
// created (copying the packaged default on a first launch), applies the
// daily resets before its first frame, makes the global pop-ups and carries
// them across scene loads, gives touch feedback, offers the debug gold key,
// and writes the save whenever the application loses focus, pauses or quits.
class ShellLifecycle : public engine::Component {
 public:
  // First launch: copies the packaged default save into the data folder
  // (never over an existing file), then opens the store.
  engine::Routine CreatePersistentDataData(std::string fileName);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void Update() override;

 private:
  GameManager& Shell() const;
  void OpenStore();
  // A save or its backup is there (so the store recovers from it), or a link to one.
  static bool HasSaveOrBackup();
  void RunFirstFrameSteps();
  void Save();
  engine::Routine CreateGlobalViews();
  void OnLoadSceneStart();
  void OnLoadSceneComplete();
  void GiveTouchFeedback(const engine::Input& input);

  engine::Handle<GameManager> m_shell;
  bool m_started = false;
  bool m_firstFrameDone = false;
  Subscription m_loadStartSubscription, m_loadCompleteSubscription;
};

}  // namespace riftguard
