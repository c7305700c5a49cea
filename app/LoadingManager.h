#pragma once
#include "engine/core/object/Object.h"
#include "engine/core/object/Component.h"
#include "engine/core/ui/Slider.h"

namespace riftguard {

// The loading scene: makes sure the module root exists, starts the ad
// service (permissions, the user id, the network, the analytics user), then
// loads the main scene "Start" behind the progress bar; the whole scene
// lasts at least three seconds.
class LoadingManager : public engine::Component {
 public:
  static constexpr const char* kMainScene = "Start";
  engine::Handle<engine::Slider> loadingSlider;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void StartAdvertising();
  engine::Routine Loading();
  void ShowProgress(float progress);
};

}  // namespace riftguard
