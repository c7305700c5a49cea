#pragma once
#include <functional>

#include "engine/core/ui/UiEvent.h"
#include "base/EventManager.h"
#include "ui/view/BaseView.h"

namespace engine {
class Button;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class BaseViewControlCenter;

// The relive offer of a battle that has no shell prompt (the shell's ad
// prompt asks for the relive wherever it exists): watch a video
// ("ReliveBase") and the array recovers, or give up and the defeat is
// settled. The answer goes back to the battle once, after the dialog has
// started to close.
class ReliveOfferView : public BaseView {
 public:
  using Answer = std::function<void(bool accepted)>;

  engine::Handle<engine::Button> watchBtn;
  engine::Handle<engine::Button> giveUpBtn;
  engine::Handle<BaseViewControlCenter> currentViewController;

  void ShowOffer(Answer answer);
  bool IsWaiting() const { return static_cast<bool>(m_answer); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnWatchClick();
  void OnRewardIssued(const MessageData& data);
  void Reply(bool accepted);

  Answer m_answer;
  engine::ListenerToken m_watchToken{}, m_giveUpToken{};
};

// A centred dialog over a dim backdrop on `parent` (a 1920 x 1080 canvas
// under its view control centre). Hidden until shown.
ReliveOfferView& BuildReliveOfferView(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
