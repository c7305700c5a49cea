#pragma once
#include <functional>

#include "engine/core/object/Component.h"
#include "engine/core/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class RoundedImage;

// The home screen's door to the endless rift. It opens once stage 7
// (Config::EndlessUnlockStage) is cleared and then shows the best wave a run
// reached; before that it is grey, says which stage opens it, and a tap
// shows that in the tip view instead of starting a run.
class EndlessEntry : public engine::Component {
 public:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> detailText;  // the best wave, or what opens the rift
  engine::Handle<RoundedImage> face;
  engine::Handle<engine::GameObject> portal;  // the rift's swirl, dimmed while locked
  std::function<void()> onEnter;              // starts a run (the home screen's)

  // The save has cleared the stage that opens the rift.
  static bool IsOpen();
  bool Open() const { return m_open; }
  // Reads the save again: open or locked, and the best wave.
  void Refresh();
  void OnClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool m_open = false;
  engine::ListenerToken m_clickToken{};
};

// The door at the bottom left of `parent` (the home screen's 1920 x 1080 root).
EndlessEntry& BuildEndlessEntry(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
