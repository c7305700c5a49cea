#pragma once
#include <string>

#include "ui/view/BaseView.h"

namespace engine {
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace riftguard {

// A short message that floats up over every view and fades ("not enough
// energy", "not enough experience"): a rounded panel in the middle of the
// screen that rises and closes after delayTime of real time, so it also
// moves while the battle is paused; a new message restarts the wait. It
// sits on its own canvas above all others, is made on the first message and
// kept across scene changes; it never takes taps.
class TipsView : public BaseView {
 public:
  static constexpr float kShowSeconds = 1.f;
  static constexpr float kRise = 110.f;
  static constexpr int kSortingOrder = 1000;

  engine::Handle<engine::Text> text;
  engine::Handle<engine::RectTransform> panel;
  float delayTime = kShowSeconds;  // real seconds a message stays

  // Shows the message; a new one restarts the rise. Without a running
  // application only the text is kept.
  static void ShowTipsView(const std::string& content);
  // The last text shown, for tests and headless runs.
  static const std::string& LastText();
  // The live view, or null before the first message.
  static TipsView* Instance();

  void ShowTips(const std::string& content);
  // The live view, made (hidden) when there is none yet.
  static TipsView& EnsureCreated(engine::World& world);

 private:
  static TipsView& Create(engine::World& world);
  engine::Routine CloseAfterDelay();

  engine::RoutineId m_pendingClose{};
};

}  // namespace riftguard
