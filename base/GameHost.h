#pragma once
#include "engine/core/app/Application.h"

namespace riftguard {

// The running engine as the game's static services see it. The program (or
// a test) attaches its Application before any game component is created and
// detaches it when the application ends.
class GameHost {
 public:
  static void Attach(engine::Application* app) { s_app = app; }
  static bool IsAttached() { return s_app != nullptr; }
  static engine::Application& App() { return *s_app; }

  static engine::World& World() { return s_app->GetWorld(); }
  static engine::ResourceStore& Resources() { return s_app->Resources(); }
  static engine::FileSystem& Files() { return s_app->Files(); }
  static engine::PreferenceStore& Preferences() { return s_app->Preferences(); }
  static engine::Time& Time() { return s_app->GetWorld().GetTime(); }

 private:
  static inline engine::Application* s_app = nullptr;
};

}  // namespace riftguard
